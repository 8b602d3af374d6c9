/*
 * Checks how SdlInput turns SDL events into per-frame snapshots. The small builders make events by
 * hand, so no window is opened. Each test feeds events to Handle and then calls TakeSnapshot,
 * which ends the frame: down and up edges show in one snapshot only, while held state and position
 * carry over. Calling TakeSnapshot once more therefore changes what the next check sees. The
 * fixture uses the default touch mode; the SdlTouchInput tests build their own input with
 * AsTouches.
 */
#include "platform/sdl/sdl_input.h"

#include <gtest/gtest.h>

namespace {

// SDL also sends mouse events for a finger and marks them with SDL_TOUCH_MOUSEID in `which`;
// `fromTouch` imitates such a copy.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, bool fromTouch = false) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  e.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  return e;
}

SDL_Event Motion(int x, int y, bool fromTouch = false) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
  return e;
}

// Unlike mouse events, which count window pixels, SDL gives finger positions as fractions of the
// window, 0 to 1 from the top left.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  e.key.repeat = repeat;
  return e;
}

class SdlInputTest : public ::testing::Test {
 protected:
  // The renderer is twice the window's size each way, so a mix-up of the two units shows in the
  // results.
  void SetUp() override { input.SetScreen(1080, 1920, 540, 960); }
  SdlInput input;
};

TEST_F(SdlInputTest, MousePositionsAreRendererPixelsWithYUp) {
  // The pixel's centre is what gets scaled: (0 + 0.5) * 2 = 1 from the left, and 1920 - 1 = 1919
  // once y is turned upwards.
  input.Handle(Motion(0, 0));
  EXPECT_EQ(input.TakeSnapshot().mousePosition, (Vector2{1, 1919})) << "top-left window pixel";
  input.Handle(Motion(539, 959));
  EXPECT_EQ(input.TakeSnapshot().mousePosition, (Vector2{1079, 1})) << "bottom-right";
  EXPECT_EQ(input.TakeSnapshot().mousePosition, (Vector2{1079, 1})) << "the position stays";
}

TEST_F(SdlInputTest, ButtonEdgesLastOneFrameAndHeldStaysUntilRelease) {
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 10));
  InputSnapshot down = input.TakeSnapshot();
  EXPECT_TRUE(down.mouseDown[0]);
  EXPECT_TRUE(down.mouseHeld[0]);
  InputSnapshot held = input.TakeSnapshot();
  EXPECT_FALSE(held.mouseDown[0]);
  EXPECT_TRUE(held.mouseHeld[0]);
  input.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 10));
  InputSnapshot up = input.TakeSnapshot();
  EXPECT_TRUE(up.mouseUp[0]);
  EXPECT_FALSE(up.mouseHeld[0]);
  EXPECT_FALSE(input.TakeSnapshot().mouseUp[0]);
}

TEST_F(SdlInputTest, AClickWithinOneFrameShowsBothEdges) {
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10));
  // No snapshot is taken between press and release, so both edges must be remembered although the
  // button is already up again.
  input.Handle(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 10));
  InputSnapshot s = input.TakeSnapshot();
  EXPECT_TRUE(s.mouseDown[1]);
  EXPECT_TRUE(s.mouseUp[1]);
  EXPECT_FALSE(s.mouseHeld[1]);
}

TEST_F(SdlInputTest, KeysIgnoreRepeatsAndEscapeIsTheBackKey) {
  input.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  input.Handle(Key(SDL_KEYDOWN, SDLK_b));
  InputSnapshot s = input.TakeSnapshot();
  EXPECT_TRUE(s.keyDown[static_cast<size_t>(KeyCode::Escape)]);
  EXPECT_TRUE(s.keyDown[static_cast<size_t>(KeyCode::B)]);
  input.Handle(Key(SDL_KEYDOWN, SDLK_b, true));
  s = input.TakeSnapshot();
  EXPECT_FALSE(s.keyDown[static_cast<size_t>(KeyCode::B)]) << "a held key's repeats are no presses";
  EXPECT_TRUE(s.keyHeld[static_cast<size_t>(KeyCode::B)]);
  input.Handle(Key(SDL_KEYDOWN, SDLK_AC_BACK));
  EXPECT_TRUE(input.TakeSnapshot().keyDown[static_cast<size_t>(KeyCode::Escape)]);
}

TEST_F(SdlInputTest, OnTheDesktopAFingerIsTheMouseAndNotReportedTwice) {
  input.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
  // The same spot as the finger, 0.5 of 540 x 960, sent as SDL's mouse copy. In this mode the copy
  // counts and the finger event is ignored.
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 270, 480, true));
  InputSnapshot s = input.TakeSnapshot();
  EXPECT_TRUE(s.touches.empty());
  EXPECT_TRUE(s.mouseDown[0]);
}

TEST(SdlTouchInput, FingersBecomeTouchesWithPhasesAndMovementAndNoMouse) {
  SdlInput input(SdlInput::TouchMode::AsTouches);
  input.SetScreen(1000, 2000, 1000, 2000);
  input.Handle(Finger(SDL_FINGERDOWN, 99, 0.25f, 0.25f));
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 250, 500, true));
  InputSnapshot began = input.TakeSnapshot();
  ASSERT_EQ(began.touches.size(), 1u);
  EXPECT_EQ(began.touches[0].phase, TouchPhase::Began);
  EXPECT_EQ(began.touches[0].fingerId, 0) << "the first finger down is finger 0";
  // 0.25 * 1000 = 250 across; 0.25 * 2000 = 500 down, which is 2000 - 500 = 1500 up.
  EXPECT_EQ(began.touches[0].position, (Vector2{250, 1500}));
  EXPECT_FALSE(began.mouseDown[0]) << "SDL's mouse copy of the finger is dropped";

  EXPECT_EQ(input.TakeSnapshot().touches.at(0).phase, TouchPhase::Stationary);
  input.Handle(Finger(SDL_FINGERMOTION, 99, 0.35f, 0.25f));
  InputSnapshot moved = input.TakeSnapshot();
  EXPECT_EQ(moved.touches.at(0).phase, TouchPhase::Moved);
  EXPECT_EQ(moved.touches.at(0).deltaPosition, (Vector2{100, 0}));
  input.Handle(Finger(SDL_FINGERUP, 99, 0.35f, 0.25f));
  // An ended touch is still listed for one snapshot, so its end can be seen, and is gone from the
  // next.
  EXPECT_EQ(input.TakeSnapshot().touches.at(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.TakeSnapshot().touches.empty());
}

TEST(SdlTouchInput, LosingTheWindowLetsGoOfEverything) {
  SdlInput input(SdlInput::TouchMode::AsTouches);
  input.SetScreen(100, 100, 100, 100);
  input.Handle(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
  input.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5));
  // Uses up the press edges and the Began phase, so that what follows comes from ReleaseAll alone.
  input.TakeSnapshot();
  input.ReleaseAll();
  InputSnapshot s = input.TakeSnapshot();
  EXPECT_TRUE(s.mouseUp[0]);
  EXPECT_FALSE(s.mouseHeld[0]);
  ASSERT_EQ(s.touches.size(), 1u);
  EXPECT_EQ(s.touches[0].phase, TouchPhase::Canceled);
}

}  // namespace
