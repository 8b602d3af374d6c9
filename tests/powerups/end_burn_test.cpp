/*
 * Runs the two session routines that use up power-ups and watches them frame by frame. The first
 * test lets the burn turn leftover moves or seconds into bombs, recording each bomb when it first
 * appears and how many wait at once. The second puts five power-ups on the board and checks that
 * the collapse starts them singly, after a rest. Both routines must finish within a frame limit
 * and leave no power-up behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "chips/chip.h"
#include "core/level_profile.h"
#include "platform/scene.h"
#include "powerups/powerup_logic.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

struct BurnCase {
  const char* name;
  Limitation limit;
  int moves;
  float seconds;
  int bombs;                     // bombs the burn makes
  // One entry per bomb, in the order they appear; compared on time levels only.
  std::vector<float> timeShown;  // the time left after each bomb (time levels)
};

void PrintTo(const BurnCase& c, std::ostream* os) {
  *os << c.name;
}

class EndBurn : public PowerupTest, public ::testing::WithParamInterface<BurnCase> {};

// What is left of the limit turns into bombs and cross bombs, eight at a time, each batch
// set off one power-up at a time until none is left.
TEST_P(EndBurn, TurnsWhatIsLeftIntoBombsEightAtATimeAndSetsThemAllOff) {
  const BurnCase& c = GetParam();
  Board({"Rg Gg Bg Yg Pg Og", "G B Y P O R", "B Y P O R G", "Y P O R G B", "P O R G B Y",
         "O R G B Y P"});
  // The limit and what is left of it are set before the routine starts, since they decide what it
  // burns.
  LevelProfile::main->limitation = c.limit;
  session()->movesCount = c.moves;
  session()->timeLeft = c.seconds;
  RoutineHandle burn = session()->StartRoutine(session()->BurnLastMovesToPowerups());
  std::vector<Ref<PowerupLogic>> seen;
  std::vector<float> timeShown;
  int mostWaiting = 0;
  for (int frame = 0; frame < 60 * 120 && burn.IsRunning(); ++frame) {
    Step();
    int waiting = 0;
    for (PowerupLogic* p : scene().FindObjectsOfType<PowerupLogic>()) {
      // Counted before the skip below, so a bomb already seen still counts as waiting until it is
      // set off.
      waiting += !p->chip->destroying;
      if (std::any_of(seen.begin(), seen.end(), [p](auto& r) { return r.get() == p; })) continue;
      seen.push_back(p);
      EXPECT_TRUE(p->chip->chipType == "SimpleBomb" || p->chip->chipType == "CrossBomb");
      // Read in the frame the bomb first shows up, so two bombs made in one frame would record the
      // same time and fail the comparison.
      timeShown.push_back(session()->timeLeft);
    }
    mostWaiting = std::max(mostWaiting, waiting);
  }
  ASSERT_FALSE(burn.IsRunning()) << "the burn never ended";
  EXPECT_EQ(static_cast<int>(seen.size()), c.bombs);
  // Twenty bombs come as 8, 8 and 4, so the peak is 8; five bombs fit in one batch and peak at 5.
  EXPECT_EQ(mostWaiting, std::min(c.bombs, 8));
  EXPECT_TRUE(session()->FindPowerups().empty()) << "a power-up was left on the board";
  EXPECT_TRUE(session()->CanIWait());
  if (c.limit == Limitation::Moves) {
    EXPECT_EQ(session()->movesCount, 0);
  }
  if (c.limit == Limitation::Time) {
    EXPECT_EQ(timeShown, c.timeShown);
  }
}

// A move gives one bomb. On the time level each bomb costs three seconds, and the last takes what
// remains: 14 goes to 11, 8, 5, 2 and then 0, not -1.
INSTANTIATE_TEST_SUITE_P(
    Powerups, EndBurn,
    ::testing::Values(BurnCase{"TwentyMovesLeft", Limitation::Moves, 20, 0, 20, {}},
                      BurnCase{
                          "FourteenSecondsLeft", Limitation::Time, 0, 14, 5, {11, 8, 5, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

using Collapse = PowerupTest;

// Power-ups on the board go off one at a time, each once the board has rested half a second.
TEST_F(Collapse, SetsOffOnePowerupAtATimeOnARestingBoard) {
  Board({"Rg Gg Bg Yg Pg", "G B Y P O", "B Y P O R", "Y P O R G", "P O R G B"});
  for (auto [x, y, kind] : {std::tuple{0, 0, "SimpleBomb"},
                            {4, 0, "ColorBomb"},
                            {0, 3, "RainbowHeart"},
                            {4, 3, "Ladybird"},
                            {2, 2, "CrossBomb"}})
    Put(x, y, kind);
  RoutineHandle collapse = session()->StartRoutine(session()->CollapseAllPowerups());
  // Counts the power-ups whose chip is being destroyed, whether the routine or another blast set
  // them off.
  auto goingOff = [this] {
    int n = 0;
    for (PowerupLogic* p : scene().FindObjectsOfType<PowerupLogic>()) n += p->chip->destroying;
    return n;
  };
  float quietFor = 0;
  int before = 0, starts = 0;
  for (int frame = 0; frame < 60 * 60 && collapse.IsRunning(); ++frame) {
    Step();
    const int now = goingOff();
    // Only a change from none to some is a start; a power-up caught in a running blast raises a
    // count that is already above zero.
    if (before == 0 && now > 0) {
      ++starts;
      EXPECT_EQ(now, 1) << "two set off at once, frame " << frame;
      // At this point quietFor covers the frames before this one, as it is updated at the end of
      // the loop. One frame of slack allows for the rest being measured in whole frames.
      EXPECT_GE(quietFor, 0.5f - driver.frameTime()) << "set off on a busy board, frame " << frame;
    }
    before = now;
    quietFor = session()->CanIWait() ? quietFor + driver.frameTime() : 0;
  }
  ASSERT_FALSE(collapse.IsRunning()) << "the collapse never ended";
  EXPECT_TRUE(session()->FindPowerups().empty());
  // A blast can take other power-ups with it, so five on the board need not give five starts.
  EXPECT_GE(starts, 2);
}

}  // namespace
