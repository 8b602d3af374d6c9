#include "platform/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/frame_output.h"
#include "platform/input.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "platform/scene.h"
#include "platform/sdl/sdl_game_loop.h"

namespace {

// Records the application hooks and the presses it sees; can end the game.
class Watcher : public Component {
 public:
  explicit Watcher(std::vector<std::string>* log) : log_(log) {}
  void Update() override {
    ++frames;
    if (Input::GetMouseButtonDown(0)) log_->push_back("press");
    if (Input::GetKeyDown(KeyCode::Escape)) log_->push_back("back");
    if (frames == quitAtFrame) gameObject()->scene().engine().RequestQuit();
  }
  void OnApplicationFocus(bool focused) override { log_->push_back(focused ? "focus" : "blur"); }
  void OnApplicationPause(bool paused) override { log_->push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override {
    log_->push_back("quit");
    KeyValueStore::Current().SetInt("saved", frames);
  }
  int frames = 0;
  int quitAtFrame = -1;

 private:
  std::vector<std::string>* log_;
};

// The real backend on SDL's offscreen display and silent sound driver.
class SdlBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  SdlBackendTest() {
    KeyValueStore::Install(store);
    SdlWindowSettings settings;
    settings.width = 200;
    settings.height = 300;
    backend = std::make_unique<SdlBackend>(settings,
                                           [](std::string_view, int) { return SpritePicture{}; });
    engine = std::make_unique<Engine>(backend.get());
    watcher = engine->scene().CreateGameObject("Watcher")->AddComponent<Watcher>(&log);
  }
  ~SdlBackendTest() override {
    engine.reset();
    backend.reset();
    KeyValueStore::Install(nullptr);
  }
  static void Push(Uint32 type, Uint8 windowEvent = 0) {
    SDL_Event e{};
    e.type = type;
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  }

  std::vector<std::string> log;
  std::shared_ptr<MemoryKeyValueStore> store = std::make_shared<MemoryKeyValueStore>();
  std::unique_ptr<SdlBackend> backend;
  std::unique_ptr<Engine> engine;
  Watcher* watcher = nullptr;
};

TEST_F(SdlBackendTest, FocusAndMinimisingReachTheGamesHooks) {
  backend->PumpEvents(*engine);
  EXPECT_EQ(engine->screenWidth, 200);
  EXPECT_EQ(engine->screenHeight, 300);
  log.clear();
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  backend->PumpEvents(*engine);
  EXPECT_TRUE(backend->minimized());
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED);
  backend->PumpEvents(*engine);
  EXPECT_FALSE(backend->minimized());
  EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
}

TEST_F(SdlBackendTest, KeepsTheScreenAwakeOnlyWhileTheGameAsks) {
  backend->PumpEvents(*engine);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  engine->keepScreenAwake = true;
  backend->PumpEvents(*engine);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  engine->keepScreenAwake = false;
  backend->PumpEvents(*engine);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(SdlBackendTest, InputEventsArriveInTheNextFrame) {
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&press);
  SDL_Event back{};
  back.type = SDL_KEYDOWN;
  back.key.keysym.sym = SDLK_ESCAPE;
  SDL_PushEvent(&back);
  backend->PumpEvents(*engine);
  engine->Step(1.f / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"press", "back"}));
  engine->Step(1.f / 60);
  EXPECT_EQ(log.size(), 2u) << "presses last one frame";
}

TEST_F(SdlBackendTest, ClosingTheWindowRunsTheQuitHooksAndFlushesTheSave) {
  watcher->quitAtFrame = 1000;
  Push(SDL_QUIT);
  EXPECT_EQ(SdlGameLoop::Run(*engine, *backend), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"quit"}));
  ASSERT_TRUE(store->disk()->count("saved")) << "what the quit hook wrote reached the disk";
}

TEST_F(SdlBackendTest, TheGameEndingItselfAlsoRunsTheQuitHooksOnce) {
  watcher->quitAtFrame = 3;
  EXPECT_EQ(SdlGameLoop::Run(*engine, *backend), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"quit"}));
  EXPECT_EQ(std::get<int64_t>(store->disk()->at("saved")), 3);
  EXPECT_EQ(backend->framesPresented(), 3);
}

// A frame that shows what the window already shows is not drawn again,
// unless the window lost its picture.
TEST_F(SdlBackendTest, AnUnchangedFrameIsNotDrawnAgain) {
  // Each frame is built afresh, as the engine does: the backend may keep the list it is given.
  auto present = [&](float x) {
    FrameOutput frame;
    DrawItem box;
    box.position = {x, 50};
    box.size = {20, 20};
    frame.drawList.push_back(box);
    backend->Present(frame);
  };
  present(50);
  present(50);
  EXPECT_EQ(backend->framesDrawn(), 1);
  present(60);
  EXPECT_EQ(backend->framesDrawn(), 2);
  Push(SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED);
  backend->PumpEvents(*engine);
  present(60);
  EXPECT_EQ(backend->framesDrawn(), 3);
  EXPECT_EQ(backend->framesPresented(), 4);
}

// A board of twelve boxes with a flashing piece over them, as the engine
// presents it: no list is built for a frame the backend says it leaves out.
class SdlBackendAtRestTest : public SdlBackendTest {
 protected:
  void Present(int frame, float boxesAt = 100) {
    FrameOutput f;
    if (backend->drawsFrames()) {
      for (int i = 0; i < 12; ++i) {
        DrawItem box;
        box.position = {10.f + 15 * static_cast<float>(i), boxesAt};
        box.size = {10, 10};
        f.drawList.push_back(box);
      }
      DrawItem flash;
      flash.position = {100, 200};
      flash.size = {20, 20};
      flash.color = {1, 1, 1, 0.2f + 0.005f * static_cast<float>(frame)};
      f.drawList.push_back(flash);
    }
    backend->Present(f);
  }
};

// A board at rest, only a flashing piece changing over the kept still
// picture of the rest, is drawn every other frame; its last change is drawn.
TEST_F(SdlBackendAtRestTest, EveryOtherFrameIsDrawnAndTheLastChangeToo) {
  auto present = [&](int frame) { Present(frame); };
  for (int frame = 0; frame < 100; ++frame) present(frame);
  long long drawn = backend->framesDrawn();
  for (int frame = 100; frame < 140; ++frame) present(frame);
  EXPECT_EQ(backend->framesDrawn() - drawn, 20);
  drawn = backend->framesDrawn();
  for (int again = 0; again < 3; ++again) present(140);
  EXPECT_EQ(backend->framesDrawn() - drawn, 1) << "the flash's last state is shown once";
}

// The frames left out at rest are the ones whose lists are not built, and
// the changes made meanwhile still show on the next frame drawn.
TEST_F(SdlBackendAtRestTest, FramesLeftOutAreNotBuilt) {
  for (int frame = 0; frame < 100; ++frame) Present(frame);
  ASSERT_TRUE(backend->renderer().keepsStillPicture());
  int built = 0;
  const long long drawn = backend->framesDrawn();
  for (int frame = 100; frame < 140; ++frame) {
    built += backend->drawsFrames();
    Present(frame);
  }
  EXPECT_EQ(built, 20);
  EXPECT_EQ(backend->framesDrawn() - drawn, 20) << "every frame built is drawn";
}

// A board whose still picture is kept rests after a while of frames showing
// nothing new but over it; a change anywhere else ends that at once. A page
// merely showing the same (a level loading behind it) does not rest.
TEST_F(SdlBackendAtRestTest, RestsWhileOnlyTheStillPictureIsRepaintedOver) {
  for (int frame = 0; frame < 40; ++frame) Present(0);
  EXPECT_FALSE(backend->resting()) << "forty frames showing the same, no still picture";
  Present(40);
  EXPECT_FALSE(backend->resting()) << "the flash changed before any still picture was kept";
  for (int frame = 41; frame < 140; ++frame) Present(frame);
  ASSERT_TRUE(backend->renderer().keepsStillPicture());
  EXPECT_TRUE(backend->resting()) << "only the flash changes, over the still picture";
  Present(140, 120);
  Present(141, 120);  // one of the two is left out at rest
  EXPECT_FALSE(backend->resting()) << "the boxes moved";
}

// When the game loop leaves out every other frame of a window at rest, each
// frame it does run is drawn: the pulse keeps its 30 pictures a second.
TEST_F(SdlBackendAtRestTest, EachFrameIsDrawnWhenTheLoopLeavesOutTheOthers) {
  for (int frame = 0; frame < 100; ++frame) Present(frame);
  ASSERT_TRUE(backend->resting());
  const long long drawn = backend->framesDrawn();
  for (int frame = 100; frame < 140; frame += 2) {
    backend->NoteFrameLeftOut();
    EXPECT_TRUE(backend->drawsFrames()) << "frame " << frame;
    Present(frame);
  }
  EXPECT_EQ(backend->framesDrawn() - drawn, 20);
  EXPECT_TRUE(backend->resting());
}

}  // namespace
