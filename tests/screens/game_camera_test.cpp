/*
 * Checks that the camera brings the board into the area the layout keeps for it. A test builds a
 * board, calls ShowField with the size read from FieldAssistant, steps some frames and calls
 * ExpectFramed. That helper projects the board through the camera's current matrix and compares it
 * with the area ScreenLayout gives for the engine's current screen size. Both sides are read anew
 * on each call, so the same check also works after a test has changed the screen.
 */
#include "screens/game_camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/field_assistant.h"
#include "platform/time.h"
#include "screens/screen_layout.h"
#include "screens/ui_assistant.h"
#include "support/board_fixture.h"

namespace {

class BoardCamera : public BoardTest {
 protected:
  GameCamera& camera() { return *managers.camera; }
  Vector3 at() { return camera().transform().position(); }

  // The board's walls-and-cells rectangle on the screen, through the camera as it is now.
  Rect BoardOnScreen() {
    // The board is taken as centred on the world origin, so its corners lie half its extent to
    // either side of zero.
    const Affine2 m = camera().cam->WorldToScreenMatrix();
    const float w = ScreenLayout::BoardExtent(FieldAssistant::width()) / 2;
    const float h = ScreenLayout::BoardExtent(FieldAssistant::height()) / 2;
    const Vector2 a = m.Apply({-w, -h}), b = m.Apply({w, h});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  // The board lies in the layout's board area, as large as fits and centred in it.
  void ExpectFramed() {
    const ScreenLayout layout = ScreenLayout::For(engine().screenWidth, engine().screenHeight);
    const Rect board = BoardOnScreen(), area = layout.board;
    EXPECT_GE(board.x, area.x - 0.5f);
    EXPECT_GE(board.y, area.y - 0.5f);
    EXPECT_LE(board.xMax(), area.xMax() + 0.5f);
    EXPECT_LE(board.yMax(), area.yMax() + 0.5f);
    // Board and area seldom have the same aspect, so one matching side within a pixel is enough;
    // the bounds above keep the other side inside.
    EXPECT_TRUE(std::fabs(board.width - area.width) < 1 ||
                std::fabs(board.height - area.height) < 1)
        << "fills the area along one side";
    EXPECT_NEAR(board.center().x, area.center().x, 0.5f);
    EXPECT_NEAR(board.center().y, area.center().y, 0.5f);
  }
};

TEST_F(BoardCamera, GlidesOntoANineByNineBoard) {
  Build(LevelProfile{});
  EXPECT_EQ(at(), GameCamera::restingPosition);
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  // Read with no Step in between, so the camera must have moved by the time ShowField returns,
  // though by less than half a unit.
  const float firstStep = at().y;
  EXPECT_LT(firstStep, 10) << "the glide starts at once";
  EXPECT_GT(firstStep, 9.5f) << "and starts slowly";
  StepSeconds(1);
  ExpectFramed();
  EXPECT_FLOAT_EQ(at().z, -10);
  EXPECT_TRUE(camera().playing);
}

TEST_F(BoardCamera, GlidesOnRealTimeWhileTheGameIsPaused) {
  Build(LevelProfile{});
  // At scale zero a glide on game time would never arrive in the second stepped below.
  Time::SetTimeScale(0);
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  StepSeconds(1);
  ExpectFramed();
  Time::SetTimeScale(1);
}

TEST_F(BoardCamera, ShowingTwiceMovesOnce) {
  Build(LevelProfile{});
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  StepSeconds(1);
  const Vector3 framed = at();
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  // A glide that started over would already show after one frame.
  Step();
  EXPECT_EQ(at(), framed) << "no second glide from the resting position";
}

TEST_F(BoardCamera, HidingKeepsTheZoomAndEndsAtRest) {
  Build(LevelProfile{});
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  StepSeconds(0.3f);
  // Taken before HideField and compared after the camera has come to rest, so hiding may move the
  // camera but not resize its view.
  const float zoom = camera().size();
  camera().HideField();
  EXPECT_FALSE(camera().playing);
  StepSeconds(1);
  EXPECT_EQ(at(), GameCamera::restingPosition);
  EXPECT_FLOAT_EQ(camera().size(), zoom);
}

// Any window, either way up: the board fills its area beside or between the HUD's.
class BoardCameraOnScreens : public BoardCamera,
                             public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BoardCameraOnScreens, ReframesAtOnceWhenTheScreenChanges) {
  Build(LevelProfile{});
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  StepSeconds(0.1f);  // mid-glide: the new screen takes over from it
  engine().screenWidth = GetParam().first;
  engine().screenHeight = GetParam().second;
  UIAssistant::onScreenResize.Invoke();  // the page system reports the new screen
  // No Step comes first, so the listener has to reframe within Invoke itself.
  ExpectFramed();
  const ScreenLayout layout = ScreenLayout::For(GetParam().first, GetParam().second);
  EXPECT_EQ(layout.landscape, GetParam().first > GetParam().second);
  StepSeconds(1);
  // The glide that was cut short must not pull the camera off the new frame later.
  ExpectFramed();
}

INSTANTIATE_TEST_SUITE_P(Sizes, BoardCameraOnScreens,
                         ::testing::Values(std::pair{540, 960}, std::pair{480, 640},
                                           std::pair{1920, 1080}, std::pair{900, 600},
                                           std::pair{3840, 2160}, std::pair{1080, 2400}),
                         [](const auto& info) {
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
