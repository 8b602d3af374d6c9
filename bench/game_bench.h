#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "board/level.h"
#include "board/slot.h"
#include "content/game_scene.h"
#include "core/level_profile.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/headless/headless_driver.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "platform/rect_transform.h"
#include "profile/live_system_assistant.h"
#include "screens/c_panel.h"
#include "screens/game_camera.h"
#include "screens/ui_assistant.h"
#include "session/animation_assistant.h"
#include "session/control_assistant.h"
#include "session/session_assistant.h"

// The whole game on the headless backend, played by a bot through the real
// input path (mouse presses on buttons and drags on the board), as a player
// would: the figure of a level simulator's play.
class GameBot {
 public:
  using Clock = std::chrono::steady_clock;

  explicit GameBot(uint64_t seed, bool drawn = true, bool withMusic = false) : driver(seed) {
    driver.backend().SetDrawing(drawn);
    auto store = std::make_shared<MemoryKeyValueStore>();
    KeyValueStore::Install(store);
    KeyValueStore::Current().SetInt("FirstPass", 1);
    GameOptions options;
    options.houseAdverts = false;
    game = BuildGameScene(driver.scene(), options, {LevelProfile{}});
    if (!withMusic)
      if (GameObject* music = driver.scene().Find("MusicArrival"))
        driver.scene().DestroyImmediate(music);
  }

  // Steps one frame and records its time.
  void Step() {
    const auto start = Clock::now();
    driver.Step();
    frameTimes.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  bool StepUntil(auto condition, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      if (condition()) return true;
    }
    return false;
  }
  const std::string& Page() const { return game.pages->GetCurrentPage(); }
  bool PageShown(const std::string& page) const {
    return Page() == page && CPanel::uiAnimation == 0;
  }
  SessionAssistant& session() const { return *game.board.session; }
  bool Resting() const {
    const SessionAssistant& s = session();
    return s.animate == 0 && s.matching == 0 && s.gravity == 0 && !game.board.animation->swaping;
  }
  void Settle() {
    int quiet = 0;
    for (int frame = 0; frame < 60 * 30 && quiet < 30; ++frame) {
      Step();
      quiet = Resting() ? quiet + 1 : 0;
    }
  }
  void Press(Vector2 from, Vector2 to) {
    driver.backend().MoveMouse(from);
    driver.backend().PressMouse(0);
    Step();
    driver.backend().MoveMouse(to);
    Step();
    driver.backend().ReleaseMouse(0);
    Step();
  }
  bool Click(const std::string& name) {
    GameObject* object = driver.scene().Find(name);
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect) return false;
    Press(rect->screenCenter(), rect->screenCenter());
    return true;
  }
  std::optional<Vector2> CellOnScreen(int x, int y) const {
    const Slot* slot = Slot::GetSlot(x, y);
    const Camera* camera =
        ControlAssistant::main ? ControlAssistant::main->controlCamera.get() : nullptr;
    if (!slot || !camera) return std::nullopt;
    return camera->WorldToScreenPoint(slot->transform().position()).xy();
  }

  // Opens level 1 from the level list and plays its best moves until the level ends.
  // Returns false when the game did not get there.
  bool PlayLevel() {
    Step();
    LiveSystemAssistant::SetLives(LiveSystemAssistant::lives_limit);
    if (!StepUntil([&] { return PageShown("LevelList"); }, 60 * 60)) return false;
    Level::LoadLevel(1);
    if (!StepUntil([&] { return PageShown("LevelSelectedPopup"); }, 60 * 5)) return false;
    if (!Click("StartButton")) return false;
    if (!StepUntil([&] { return PageShown("Field"); }, 60 * 30)) return false;
    // The camera glides onto the board while the first chips fly in.
    StepUntil([] { return GameCamera::main && GameCamera::main->playing; }, 600);
    Settle();
    for (int move = 0; move < 200; ++move) {
      if (Ended()) return true;
      // The end of the level is under way: let it run to its page.
      if (!session().isPlaying || !game.board.animation->iteraction)
        return StepUntil([&] { return Ended() && CPanel::uiAnimation == 0; }, 60 * 600);
      std::vector<SessionAssistant::Move> moves = session().FindMoves();
      if (moves.empty() || !Resting()) {
        Settle();
        continue;
      }
      const auto best =
          std::max_element(moves.begin(), moves.end(),
                           [](const auto& a, const auto& b) { return a.potencial < b.potencial; });
      const std::optional<Vector2> from = CellOnScreen(best->fromX, best->fromY);
      if (!from) return false;
      const float length = 0.1f * static_cast<float>(driver.engine().screenHeight);
      const Vector2 to =
          best->toX > best->fromX ? *from + Vector2{length, 0} : *from + Vector2{0, length};
      Press(*from, to);
      StepUntil([&] { return !game.board.animation->swaping; }, 120);
      Settle();
    }
    return Ended();
  }
  // The level's end page shows.
  bool Ended() const {
    return Page() == "YouWin" || Page() == "YouWinBestScore" || Page() == "YouLose";
  }

  HeadlessDriver driver;
  GameScene game;
  std::vector<double> frameTimes;  // microseconds, one per frame stepped
};
