/*
 * Checks the side, timer and easing helpers against fixed values, and the wait of Util::WaitFor
 * frame by frame. The wait tests start the routine on a Host component, step the engine and ask
 * the handle whether it still runs. Their step counts rest on frames of 1/60 s and on the starting
 * frame being counted as well.
 */
#include "board/util.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

TEST(Util, SideTableHoldsForEverySide) {
  for (Side s : Util::allSides) {
    EXPECT_EQ(Util::MirrorSide(Util::MirrorSide(s)), s);
    EXPECT_EQ(Util::SideOffsetX(Util::MirrorSide(s)), -Util::SideOffsetX(s));
    EXPECT_EQ(Util::SideOffsetY(Util::MirrorSide(s)), -Util::SideOffsetY(s));
  }
  // A slanted side must be the sum of its two straight parts, on both axes.
  for (Side s : Util::slantedSides) {
    Side h = Util::SideHorizontal(s), v = Util::SideVertical(s);
    EXPECT_EQ(Util::SideOffsetX(s), Util::SideOffsetX(h) + Util::SideOffsetX(v));
    EXPECT_EQ(Util::SideOffsetY(s), Util::SideOffsetY(h) + Util::SideOffsetY(v));
  }
  EXPECT_EQ(Util::MirrorSide(Side::Null), Side::Null);
  // Numbers that are no side must give a neutral answer instead of reading outside the table.
  EXPECT_EQ(Util::SideOffsetX(static_cast<Side>(42)), 0);
  EXPECT_EQ(Util::MirrorSide(static_cast<Side>(-3)), Side::Null);
  EXPECT_EQ(Util::SideVertical(Side::Right), Side::Null);
}

// One step is an eighth of a turn, clockwise when positive. Eight steps come back to the start, so
// 9 from Right is the same as 1 and gives BottomRight.
TEST(Util, RotateSide) {
  struct Case {
    Side from;
    int steps;
    Side to;
  } cases[] = {
      {Side::Bottom, 1, Side::BottomLeft},
      {Side::Bottom, 2, Side::Left},
      {Side::Bottom, -1, Side::BottomRight},
      {Side::Bottom, -2, Side::Right},
      {Side::Top, 8, Side::Top},
      {Side::Top, -1, Side::TopLeft},
      {Side::TopLeft, 1, Side::Top},
      {Side::Right, 9, Side::BottomRight},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Util::RotateSide(c.from, c.steps), c.to)
        << static_cast<int>(c.from) << " by " << c.steps;
}

// Part seconds round up, so 59.2 already shows 01:00. Minutes do not roll over into hours: 6000 s
// is 100:00.
TEST(Util, ToTimerFormat) {
  struct Case {
    float t;
    const char* text;
  } cases[] = {{0, "00:00"},  {0.5f, "00:01"}, {59.2f, "01:00"}, {59.5f, "01:00"},
               {60, "01:00"}, {61, "01:01"},   {125, "02:05"},   {6000, "100:00"}};
  for (const auto& c : cases) EXPECT_EQ(Util::ToTimerFormat(c.t), c.text) << c.t;
}

TEST(EasingFunctions, EaseInOutQuadIsSymmetric) {
  EXPECT_FLOAT_EQ(EasingFunctions::easeInOutQuad(0), 0);
  EXPECT_FLOAT_EQ(EasingFunctions::easeInOutQuad(1), 1);
  EXPECT_FLOAT_EQ(EasingFunctions::easeInOutQuad(0.5f), 0.5f);
  // In the first half the curve is 2t², and 2 × 0.25² = 0.125.
  EXPECT_FLOAT_EQ(EasingFunctions::easeInOutQuad(0.25f), 0.125f);
  for (float t = 0; t <= 1.0f; t += 0.05f)
    EXPECT_NEAR(EasingFunctions::easeInOutQuad(1 - t), 1 - EasingFunctions::easeInOutQuad(t),
                1e-5f);
}

// Adds nothing to Component; it is there to have routines started on it.
class Host : public Component {};

using WaitFor = EngineTest;

TEST_F(WaitFor, AlwaysTrueWithNoDelayEndsOnTheSecondFrame) {
  auto* host = Make("H")->AddComponent<Host>();
  Step();  // a frame has passed, so the last frame has a duration
  RoutineHandle h = host->StartRoutine(Util::WaitFor([] { return true; }, 0));
  EXPECT_TRUE(h.IsRunning()) << "lasts at least one frame";
  Step();
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(WaitFor, AFalseFrameRestartsTheCount) {
  auto* host = Make("H")->AddComponent<Host>();
  bool quiet = true;
  Step();
  RoutineHandle h = host->StartRoutine(Util::WaitFor([&] { return quiet; }, 0.1f));
  Step(4);  // 5 frames of 1/60 s counted: not yet past 0.1 s
  quiet = false;
  Step();
  quiet = true;
  // These six quiet frames come to about 0.1 s by themselves. Had the five earlier ones been kept,
  // the wait would be over by now.
  Step(6);
  EXPECT_TRUE(h.IsRunning()) << "the count restarted at the false frame";
  Step(2);
  EXPECT_FALSE(h.IsRunning());
}

// Whoever waits acts at once when the wait ends (a shuffle closes the gates):
// the condition must still hold in the frame the wait ends.
TEST_F(WaitFor, EndsOnlyInAFrameThatSawTheConditionHold) {
  auto* host = Make("H")->AddComponent<Host>();
  bool busy = false;
  Step();
  // The delay of 0.09 s is 5.4 frames, so the sixth quiet frame passes it and the wait is due to
  // end just as the board turns busy.
  RoutineHandle h = host->StartRoutine(Util::WaitFor([&] { return !busy; }, 0.09f));
  Step(5);  // 6 quiet frames counted: 0.1 s, past the delay
  busy = true;
  Step(30);
  EXPECT_TRUE(h.IsRunning()) << "it ended in a frame where the board was busy";
  busy = false;
  // The count begins again after the busy time, and eight quiet frames are more than the six it
  // needs.
  Step(8);
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(WaitFor, NeverEndsWhileTheConditionIsFalse) {
  auto* host = Make("H")->AddComponent<Host>();
  RoutineHandle h = host->StartRoutine(Util::WaitFor([] { return false; }, 0));
  // With a delay of 0 only the condition holds the wait open, here for two seconds of frames.
  Step(120);
  EXPECT_TRUE(h.IsRunning());
}

}  // namespace
