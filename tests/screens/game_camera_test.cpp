#include "screens/game_camera.h"

#include <gtest/gtest.h>

#include "board/field_assistant.h"
#include "platform/time.h"
#include "screens/ui_assistant.h"
#include "support/board_fixture.h"

namespace {

class BoardCamera : public BoardTest {
 protected:
  GameCamera& camera() { return *managers.camera; }
  Vector3 at() { return camera().transform().position(); }
};

TEST_F(BoardCamera, GlidesOntoANineByNineBoard) {
  Build(LevelProfile{});
  EXPECT_EQ(at(), GameCamera::restingPosition);
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  EXPECT_NEAR(camera().size(), 5.92f, 0.005f) << "max(9 x 0.37 x 1920 / 1080, 9 x 0.48)";
  const float firstStep = at().y;
  EXPECT_LT(firstStep, 10) << "the glide starts at once";
  EXPECT_GT(firstStep, 9.5f) << "and starts slowly";
  StepSeconds(1);
  EXPECT_NEAR(at().x, 0, 1e-5f);
  EXPECT_NEAR(at().y, -0.201f, 0.0005f);
  EXPECT_FLOAT_EQ(at().z, -10);
  EXPECT_TRUE(camera().playing);
}

TEST_F(BoardCamera, GlidesOnRealTimeWhileTheGameIsPaused) {
  Build(LevelProfile{});
  Time::SetTimeScale(0);
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  StepSeconds(1);
  EXPECT_NEAR(at().y, -0.201f, 0.0005f);
  Time::SetTimeScale(1);
}

TEST_F(BoardCamera, ShowingTwiceMovesOnce) {
  Build(LevelProfile{});
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  StepSeconds(1);
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  Step();
  EXPECT_NEAR(at().y, -0.201f, 0.0005f) << "no second glide from the resting position";
}

TEST_F(BoardCamera, HidingKeepsTheZoomAndEndsAtRest) {
  Build(LevelProfile{});
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  StepSeconds(0.3f);
  camera().HideField();
  EXPECT_FALSE(camera().playing);
  StepSeconds(1);
  EXPECT_EQ(at(), GameCamera::restingPosition);
  EXPECT_NEAR(camera().size(), 5.92f, 0.005f);
}

TEST_F(BoardCamera, RotatingReframesAtOnce) {
  Build(LevelProfile{});
  camera().ShowField(FieldAssistant::width(), FieldAssistant::height());
  StepSeconds(1);
  engine().screenWidth = 1920;
  engine().screenHeight = 1080;
  UIAssistant::onScreenResize.Invoke();  // the page system reports the new screen
  // Landscape: max(9 x 0.6 x 1080 / 1920, 9 x 0.37), shifted left by 0.375 of the half-width.
  const float size = std::max(9 * 0.6f * 1080 / 1920, 9 * 0.37f);
  EXPECT_FLOAT_EQ(camera().size(), size);
  EXPECT_FLOAT_EQ(at().x, -0.375f * size * 1920 / 1080);
  EXPECT_FLOAT_EQ(at().y, 0);
  EXPECT_FLOAT_EQ(GameCamera::GetTargetSize(1080, 1920, 12, 12), 12 * 0.37f * 1920 / 1080);
}

}  // namespace
