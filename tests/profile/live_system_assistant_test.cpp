/*
 * Checks how lives are spent, given back and timed, by setting the profile's life count and next
 * due time and moving the fake clock. The limit is 5 lives and a new one falls due every 30
 * minutes; a zero due time means that no countdown runs. The routine that hands out due lives
 * looks at the profile only now and then, so tests that depend on it call StepCheck after moving
 * the clock. The static calls act at once and need no frame.
 */
#include "profile/live_system_assistant.h"

#include <gtest/gtest.h>

#include "hud/item_counter.h"
#include "lives_fixture.h"
#include "platform/time.h"

namespace {

using Lives = LivesTest;

TEST_F(Lives, AFreshProfileFillsToTheLimitAtOnceAndNoCountdownRuns) {
  EXPECT_EQ(LiveSystemAssistant::lives(), 5);
  EXPECT_TRUE(profile().next_live_time.IsZero());
}

// A life is given at the due time and one more for each full 30 minutes since. With 2 lives and 95
// minutes past due that is 1 + 3, and 2 + 4 = 6 is cut to 5. Below the limit the next life is due
// 30 minutes after the check, not after the old due time. A count already above the limit is left
// alone.
TEST_F(Lives, TheRoutineGivesTheLivesThatFellDueCappedAtTheLimit) {
  struct Case {
    const char* name;
    int32_t lives;
    int minutesPastDue;  // negative: due in the future
    int32_t expected;
    bool countdown;  // a next life is pending, due 30 minutes after the check
  };
  const Case cases[] = {
      {"4 lives, 10 min past: one life, countdown stops", 4, 10, 5, false},
      {"2 lives, 95 min past: 1 + 3 due, capped", 2, 95, 5, false},
      {"1 life, 50 min past: 1 + 1, the 20 min are lost", 1, 50, 3, true},
      {"1 life, due right now", 1, 0, 2, true},
      {"3 lives, due in 5 min: nothing yet", 3, -5, 3, true},
      {"6 lives after a win at the maximum: kept, idle", 6, 40, 6, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DateTime due = now() - minutes(c.minutesPastDue);
    // At the limit or above it no life is pending, so the due time is zero.
    SetProfile(c.lives, c.lives >= 5 ? DateTime() : due);
    StepCheck();
    EXPECT_EQ(LiveSystemAssistant::lives(), c.expected);
    if (!c.countdown)
      EXPECT_TRUE(profile().next_live_time.IsZero());
    else if (c.minutesPastDue >= 0)
      EXPECT_EQ(profile().next_live_time, now() + minutes(30));
    else
      EXPECT_EQ(profile().next_live_time, due);
  }
}

// BurnLive restarts the countdown even when one runs: 12 minutes after the first loss the wait is
// 30 minutes again, not 18.
TEST_F(Lives, BurningStartsOrRestartsTheCountdownAndAWinAtFullStopsIt) {
  EXPECT_EQ(LiveSystemAssistant::lives(), 5);
  LiveSystemAssistant::BurnLive();
  EXPECT_EQ(LiveSystemAssistant::lives(), 4);
  EXPECT_EQ(profile().next_live_time, now() + minutes(30));

  clock_->Advance(minutes(12));
  LiveSystemAssistant::BurnLive();
  EXPECT_EQ(LiveSystemAssistant::lives(), 3);
  EXPECT_EQ(profile().next_live_time, now() + minutes(30)) << "back at a full 30:00";

  SetProfile(4, now() + minutes(7));
  LiveSystemAssistant::SetLives(LiveSystemAssistant::lives() + 1);
  EXPECT_EQ(LiveSystemAssistant::lives(), 5);
  EXPECT_TRUE(profile().next_live_time.IsZero());
  LiveSystemAssistant::SetLives(LiveSystemAssistant::lives() + 1);
  EXPECT_EQ(LiveSystemAssistant::lives(), 6) << "a win at the maximum goes above it";
}

// Unlike BurnLive, SetLives leaves a running countdown alone: going from 3 to 2 five minutes later
// keeps the first due time.
TEST_F(Lives, SettingTheCountStartsTheCountdownOnlyWhenItDropsFromFull) {
  LiveSystemAssistant::SetLives(3);
  const DateTime started = profile().next_live_time;
  EXPECT_EQ(started, now() + minutes(30));
  clock_->Advance(minutes(5));
  LiveSystemAssistant::SetLives(2);
  EXPECT_EQ(profile().next_live_time, started) << "a running countdown goes on";
}

TEST_F(Lives, WithNoLivesLeftBurningChangesNothing) {
  const DateTime due = now() + minutes(8);
  SetProfile(0, due);
  LiveSystemAssistant::BurnLive();
  EXPECT_EQ(LiveSystemAssistant::lives(), 0);
  EXPECT_EQ(profile().next_live_time, due);
}

// The life is due by the clock, not by game time. At 29 minutes nothing is given; at exactly 30 it
// is.
TEST_F(Lives, TheCountdownGivesALifeWhenItFallsDueAlsoWhileGameTimeIsStopped) {
  LiveSystemAssistant::BurnLive();
  Time::SetTimeScale(0);
  clock_->Advance(minutes(29));
  StepCheck();
  EXPECT_EQ(LiveSystemAssistant::lives(), 4);
  clock_->Advance(minutes(1));
  StepCheck();
  EXPECT_EQ(LiveSystemAssistant::lives(), 5);
  EXPECT_TRUE(profile().next_live_time.IsZero());
}

TEST_F(Lives, AddingLivesRefreshesTheCountersAndNeverTakesLivesAway) {
  int refreshes = 0;
  auto counter = ItemCounter::refresh.Add([&] { ++refreshes; });
  // However far off the next life was, AddLive gives one life and starts a full 30 minutes.
  for (int minutesAhead : {10, 45, 300}) {
    SCOPED_TRACE(minutesAhead);
    SetProfile(2, now() + minutes(minutesAhead));
    LiveSystemAssistant::AddLive();
    EXPECT_EQ(LiveSystemAssistant::lives(), 3);
    EXPECT_EQ(profile().next_live_time, now() + minutes(30));
  }
  // One refresh for each AddLive; the direct profile writes in SetProfile raise none.
  EXPECT_EQ(refreshes, 3);
}

TEST_F(Lives, KeysBAndNBurnAndAddALifeOnlyWithTheDebugKeysSetting) {
  // The frame after the release lets a second press of the same key count as a new one.
  auto press = [&](KeyCode key) {
    driver.backend().PressKey(key);
    Step();
    driver.backend().ReleaseKey(key);
    Step();
  };
  lives->debugKeys = true;
  press(KeyCode::B);
  EXPECT_EQ(LiveSystemAssistant::lives(), 4);
  press(KeyCode::B);
  EXPECT_EQ(LiveSystemAssistant::lives(), 3);
  press(KeyCode::N);
  EXPECT_EQ(LiveSystemAssistant::lives(), 4);
  lives->debugKeys = false;
  press(KeyCode::B);
  press(KeyCode::N);
  EXPECT_EQ(LiveSystemAssistant::lives(), 4);
}

TEST_F(Lives, TheDebugKeysAreOnByDefaultOnlyInBuildsWithAsserts) {
#ifdef NDEBUG
  EXPECT_FALSE(lives->debugKeys) << "players never get the life keys";
  driver.backend().PressKey(KeyCode::B);
  Step();
  driver.backend().ReleaseKey(KeyCode::B);
  Step();
  EXPECT_EQ(LiveSystemAssistant::lives(), 5);
#else
  EXPECT_TRUE(lives->debugKeys) << "developers get them without a setting";
#endif
}

// Runs without the fixture, so no profile manager exists; the assert makes sure that no earlier
// test left one behind.
TEST(LivesWithoutProfile, ReadAsZeroAndChangeNothing) {
  ASSERT_EQ(ProfileAssistant::main, nullptr);
  EXPECT_EQ(LiveSystemAssistant::lives(), 0);
  LiveSystemAssistant::BurnLive();
  LiveSystemAssistant::AddLive();
  LiveSystemAssistant::SetLives(3);
  EXPECT_EQ(LiveSystemAssistant::lives(), 0);
}

}  // namespace
