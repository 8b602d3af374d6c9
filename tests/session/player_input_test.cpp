/*
 * Plays mouse and touch input through the headless backend over a small board and checks which
 * swaps the control code asks for. A press picks the chip, and a long enough drag turns into a
 * chip and a side, which the fixture's handler writes down before passing it on to the normal
 * swap. Input is seen frame by frame, so the tests that drive the backend directly step after each
 * press, move or release.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "board/field_assistant.h"
#include "chips/chip.h"
#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"
#include "platform/time.h"
#include "platform/ui_button.h"
#include "screens/game_camera.h"
#include "session/animation_assistant.h"
#include "session/control_assistant.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"
#include "support/board_input.h"
#include "support/side_printer.h"

namespace {

// A 3 x 3 board under the board camera; every swap request the drags make is kept.
class PlayerInput : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    Board({"R G B",  //
           "G B R",  //
           "B R G"});
    managers.camera->ShowField(FieldAssistant::width(), FieldAssistant::height());
    // The drags aim at screen positions of cells, which depend on the camera, so it gets its
    // frames before the first of them is asked for.
    Step(60);
    // Every request is kept and still swaps, as the chip's own handler does.
    requests_.emplace([this](Chip* chip, Side side) {
      requests.emplace_back(chip, side);
      // Recording alone would swallow the request: without this call no chip would swap, and the
      // test that looks at the animation's swaping flag would fail.
      ControlAssistant::NormalSwap(chip, side);
    });
  }
  Vector2 Centre() const { return *CellOnScreen(1, 1); }
  // A drag from the centre cell, `fraction` of the screen height long, `degrees` from the right.
  void DragAt(float fraction, float degrees) {
    // The length follows the screen height: on a screen 1000 pixels high, 0.06 is a drag of 60
    // pixels. Angles run anticlockwise with y pointing up, so 90 is up and -90 is down.
    const float length = fraction * static_cast<float>(engine().screenHeight);
    const float r = degrees * Mathf::Deg2Rad;
    DragMouse(driver, Centre(), Centre() + Vector2{std::cos(r), std::sin(r)} * length);
  }

  std::vector<std::pair<Chip*, Side>> requests;

 private:
  // Optional, so that it can be set up only after the base fixture. It is declared after requests
  // and therefore destroyed before it, while the vector its handler writes to still exists.
  std::optional<ControlAssistant::SwapRedirect> requests_;
};

// One drag and the sides it must ask for, in the order of the requests; empty sides mean no
// request at all. The text in what becomes the test's name.
struct DragCase {
  const char* what;
  float fraction;
  float degrees;
  std::vector<Side> sides;
};

// GoogleTest finds this by argument-dependent lookup and uses it to describe the case in a failure
// message.
void PrintTo(const DragCase& c, std::ostream* os) {
  *os << c.fraction << " of the screen at " << c.degrees << " degrees asks for ";
  if (c.sides.empty()) *os << "nothing";
  for (std::size_t i = 0; i < c.sides.size(); ++i)
    *os << (i == 0 ? "" : " and ") << ::testing::PrintToString(c.sides[i]);
}

class DragDirections : public PlayerInput, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragDirections, PickTheSideWithinFortyFiveDegrees) {
  const DragCase& c = GetParam();
  // Taken before the drag, because the swap can bring another chip into the centre. Every request
  // must name the chip that was pressed.
  Chip* pressed = ChipAt(1, 1);
  DragAt(c.fraction, c.degrees);
  std::vector<Side> sides;
  for (auto [chip, side] : requests) {
    EXPECT_EQ(chip, pressed);
    sides.push_back(side);
  }
  EXPECT_EQ(sides, c.sides);
}

// The shortest drag that counts lies between 4 and 6 percent of the screen height. At exactly 45
// degrees both neighbouring sides are within the limit, so both are asked for, Top first; 30 and
// 50 degrees fall clearly to one side.
INSTANTIATE_TEST_SUITE_P(
    Table, DragDirections,
    ::testing::Values(DragCase{"four percent is not a drag", 0.04f, 0, {}},
                      DragCase{"six percent to the right", 0.06f, 0, {Side::Right}},
                      DragCase{"thirty degrees up is right", 0.06f, 30, {Side::Right}},
                      DragCase{"fifty degrees up is top", 0.06f, 50, {Side::Top}},
                      DragCase{"to the left", 0.06f, 180, {Side::Left}},
                      DragCase{"down", 0.06f, -90, {Side::Bottom}},
                      DragCase{"a diagonal asks for both", 0.06f, 45, {Side::Top, Side::Right}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "to the
      // left" becomes "to_the_left". The names must also differ from each other.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST_F(PlayerInput, TheSwapOfADragIsRequestedOnceAndNeedsANewPress) {
  HeadlessBackend& backend = driver.backend();
  const Vector2 right{0.1f * static_cast<float>(engine().screenHeight), 0};
  backend.MoveMouse(Centre());
  backend.PressMouse(0);
  Step();
  backend.MoveMouse(Centre() + right);
  Step();
  // The button is still down and the pointer is now 0.2 of the screen height from the press, far
  // enough for another request if the first had not used up the press.
  backend.MoveMouse(Centre() + right * 2);
  Step();
  EXPECT_EQ(requests.size(), 1u) << "dragging on does not ask again";
  backend.ReleaseMouse(0);
  Step();
  EXPECT_EQ(requests.size(), 1u);
  // The drag turned the swap into a real one.
  EXPECT_TRUE(managers.animation->swaping);
}

TEST_F(PlayerInput, AButtonOverTheBoardTakesThePress) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* object = Make("BoosterButton", canvas);
  auto* rect = object->AddComponent<RectTransform>();
  // The button fills the canvas, so the centre cell lies under it. The drag below is long enough
  // to swap if the press reached the board.
  rect->Stretch();
  object->AddComponent<UIButton>();
  Step();
  DragAt(0.1f, 0);
  EXPECT_TRUE(requests.empty());
  EXPECT_FALSE(managers.animation->swaping);
}

TEST_F(PlayerInput, APressOffTheBoardForgetsTheCellPressedBefore) {
  HeadlessBackend& backend = driver.backend();
  // A press on the centre cell released without a drag...
  backend.MoveMouse(Centre());
  backend.PressMouse(0);
  Step();
  backend.ReleaseMouse(0);
  Step();
  // ...then a drag that starts beside the board.
  const Vector2 outside{5, Centre().y};
  // If the earlier press on the centre cell were still remembered, this upward drag of 300 pixels
  // would ask to swap its chip.
  DragMouse(driver, outside, outside + Vector2{0, 300});
  EXPECT_TRUE(requests.empty());
}

TEST_F(PlayerInput, TouchesDragOnATouchPlatform) {
  // Switches the control code from the mouse to touches; the last lines of the test check that the
  // mouse is then ignored.
  managers.control->isMobilePlatform = true;
  HeadlessBackend& backend = driver.backend();
  backend.BeginTouch(0, Centre());
  Step();
  backend.MoveTouch(0, Centre() + Vector2{0, -200});
  Step();
  backend.EndTouch(0);
  Step();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].second, Side::Bottom);
  // The mouse does nothing there.
  DragMouse(driver, Centre(), Centre() + Vector2{300, 0});
  EXPECT_EQ(requests.size(), 1u);
}

TEST_F(PlayerInput, NothingIsReadWhileGameTimeIsStopped) {
  Time::SetTimeScale(0);
  // The same length of drag that swaps in normal play, so the stopped clock is what keeps it from
  // being read.
  DragAt(0.1f, 0);
  EXPECT_TRUE(requests.empty());
}

TEST_F(PlayerInput, TheCellUnderThePointerAndAWakefulScreen) {
  EXPECT_TRUE(Screen::keepAwake());
  driver.backend().MoveMouse(*CellOnScreen(2, 0));
  Step();
  // Despite its name, the lookup follows the mouse pointer here. Away from every cell, as in the
  // corner below, it gives null.
  EXPECT_EQ(managers.control->GetSlotFromTouch(), SlotAt(2, 0));
  driver.backend().MoveMouse({2, 2});
  Step();
  EXPECT_EQ(managers.control->GetSlotFromTouch(), nullptr);
}

}  // namespace
