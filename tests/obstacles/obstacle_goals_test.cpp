/*
 * Plays levels with obstacles by real moves and checks when their goals are met. Each test builds
 * or reads a LevelProfile, starts it with Game and Start, moves chips through the driver and
 * compares the session's counters with the objects on the board. The jelly goal needs both an
 * empty board and the first star, and weeds grow after a move that broke none. Because chips,
 * jellies and weeds finish over several frames, the tests wait for the board to settle before they
 * judge the result.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "board/level_file.h"
#include "board/slot.h"
#include "obstacles/block.h"
#include "obstacles/jelly.h"
#include "obstacles/weed.h"
#include "platform/scene.h"
#include "profile/user_profile.h"
#include "session/session_assistant.h"
#include "support/game_fixture.h"

namespace {

class ObstacleGoals : public GameTest {
 protected:
  // SUGAR_LEVELS_DIR is a macro that the build has to define.
  static LevelProfile FromFile(const std::string& name) {
    return LevelFile::Read(std::filesystem::path(SUGAR_LEVELS_DIR) / name);
  }
  template <class T>
  int Count() {
    return static_cast<int>(scene().FindObjectsOfType<T>().size());
  }
};

// The level files' obstacle levels, played by the game's own move search
// through the mouse, as a player would.
class ObstacleLevel : public ObstacleGoals, public ::testing::WithParamInterface<const char*> {};

TEST_P(ObstacleLevel, IsPlayedToAWin) {
  const LevelProfile level = FromFile(GetParam());
  Game({level});
  ASSERT_TRUE(Start(1));
  const int blocks = Count<Block>();
  // The total is compared before the first move, while the blocks on the board are still those the
  // level began with.
  EXPECT_EQ(session()->blockCountTotal, blocks);
  if (level.target == FieldTarget::Jelly) {
    EXPECT_EQ(session()->jellyCountTotal, Count<Jelly>());
    EXPECT_GT(Count<Jelly>(), 0);
  } else {
    EXPECT_GT(blocks, 0);
  }
  // The moves left are burnt into bombs before the win shows, which may take
  // longer than the player's wait for it.
  (void)PlayUntilPage("YouWin", level.moveCount);
  // The goal has to be reached within the level's own moves, so this is checked before the longer
  // wait for the win page.
  ASSERT_TRUE(session()->reachedTheTarget) << "score " << session()->score;
  EXPECT_GE(session()->score, level.firstStarScore);
  ASSERT_TRUE(StepUntilPage("YouWin", 180));
  EXPECT_EQ(Saved().GetScore(1), session()->score);
}

INSTANTIATE_TEST_SUITE_P(Levels, ObstacleLevel,
                         ::testing::Values("015.json", "016.json", "017.json", "018.json"),
                         [](const auto& info) {
                           // Test names may not hold a dot, so "015.json" is cut to its first
                           // three characters and gives "Level015".
                           return "Level" + std::string(info.param).substr(0, 3);
                         });

// One jelly under a ready match: the level ends only when the jelly has
// gone, and only with the first star.
class JellyGoal : public ObstacleGoals, public ::testing::WithParamInterface<int> {};

TEST_P(JellyGoal, IsReachedWhenTheLastJellyHasGoneWithTheFirstStar) {
  const int firstStar = GetParam();
  // Moving the b at column 2 to the right turns the top row into "a a a b", a match over columns 0
  // to 2.
  LevelProfile level = Level({"a a b a",  //
                              "c d c d"});
  level.target = FieldTarget::Jelly;
  // Level rows are stored from the top, so row 0 here is y 1 on this board of two rows, and the
  // jelly lies under the middle of the match.
  level.SetJelly(1, 0, 1);
  level.firstStarScore = firstStar;
  level.secondStarScore = firstStar;
  level.thirdStarScore = firstStar;
  Game({level});
  ASSERT_TRUE(Start(1));
  Jelly* jelly = Slot::GetSlot(1, 1)->GetJelly();
  ASSERT_NE(jelly, nullptr);
  ASSERT_TRUE(Drag(2, 1, Side::Right));
  ASSERT_TRUE(driver.StepUntil([&] { return jelly->destroying; }, 120));
  // The Ref turns false when the jelly is destroyed, whereas the plain pointer would then dangle.
  Ref<Jelly> going = jelly;
  while (going) {
    EXPECT_FALSE(session()->targetRoutineIsOver) << "the jelly is still there";
    Step();
  }
  ASSERT_TRUE(Settle());
  StepSeconds(1);
  // Three chips at 3 points each. That just meets a first star of 9, so reaching the threshold is
  // enough, and stays below one of 100.
  EXPECT_EQ(session()->score, 9);
  if (session()->score >= firstStar) {
    EXPECT_TRUE(StepUntilPage("YouWin"));
  } else {
    EXPECT_FALSE(session()->targetRoutineIsOver) << "no win below the first star";
    EXPECT_EQ(Page(), "Field");
  }
}

INSTANTIATE_TEST_SUITE_P(FirstStar, JellyGoal, ::testing::Values(9, 100));

// A row of two levels with a weed under it: one drag makes a match; whether
// the match touches a weed decides whether a weed grows.
struct WeedMove {
  const char* name;
  std::vector<std::string> rows;
  std::vector<std::pair<int, int>> weeds;  // column, stored row
  int x, y;                                // the drag, towards the right
  int weedsAfter;
};

void PrintTo(const WeedMove& c, std::ostream* os) {
  *os << c.name;
}

class WeedGrowth : public ObstacleGoals, public ::testing::WithParamInterface<WeedMove> {};

TEST_P(WeedGrowth, FollowsEveryMoveThatBrokeNoWeed) {
  const WeedMove& c = GetParam();
  LevelProfile level = Level(c.rows);
  // Code 4 is the weed, and the row is again counted from the top.
  for (auto [x, r] : c.weeds) level.SetBlock(x, r, 4);
  Game({level});
  ASSERT_TRUE(Start(1));
  // The slots are noted before the move, since a weed broken or grown by it changes Weed::all.
  std::vector<Slot*> before;
  for (const Ref<Weed>& weed : Weed::all) before.push_back(weed->slot);
  ASSERT_TRUE(Drag(c.x, c.y, Side::Right));
  ASSERT_TRUE(Settle());
  StepSeconds(1);
  // Exactly one move must have counted, because growth goes by moves.
  ASSERT_EQ(session()->swapEvent, 1);
  EXPECT_EQ(Count<Weed>(), c.weedsAfter);
  // No growth may still be pending, or the count above could change later.
  EXPECT_EQ(Weed::seed, 0);
  for (const Ref<Weed>& weed : Weed::all) {
    // Weeds that stood before the move need no check; the rest must have grown from one of them.
    if (std::find(before.begin(), before.end(), weed->slot) != before.end()) continue;
    EXPECT_TRUE(
        std::any_of(before.begin(), before.end(),
                    [&](const Slot* s) {
                      // A distance of 1 over both axes means side by side; a diagonal cell would
                      // give 2.
                      return std::abs(s->x - weed->slot->x) + std::abs(s->y - weed->slot->y) == 1;
                    }))
        << "grown at " << weed->slot->key();
    // A weed fills its cell, so no chip may be left where it grew.
    EXPECT_EQ(weed->slot->GetChip(), nullptr);
  }
}

// In the first case the drag gives "c a a a b", a match over columns 1 to 3 that misses the weed
// under column 4, so one weed becomes two. In the second it gives "a a a b c", whose chip at
// column 2 lies right above a weed; that one breaks, nothing grows, and the weed at column 4 is
// left.
INSTANTIATE_TEST_SUITE_P(Table, WeedGrowth,
                         ::testing::Values(WeedMove{"BreakingNoneGrowsOne",
                                                    {"c a a b a",  //
                                                     "d e c d ."},
                                                    {{4, 1}},
                                                    3,
                                                    1,
                                                    2},
                                           WeedMove{"BreakingOneGrowsNone",
                                                    {"a a b a c",  //
                                                     "c d . e ."},
                                                    {{2, 1}, {4, 1}},
                                                    2,
                                                    1,
                                                    1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
