/*
 * Checks how blocks, weeds and branches take hits, and what a block does to its cell, the score
 * and the chips around it. Obstacles lays out the chips and, in a second grid, the obstacle codes,
 * with the top row first, while cells count y from the bottom. Hits come either straight from
 * BlockCrush or from a match beside the obstacle. The running event ties the tests together: an
 * obstacle takes one unforced hit per event, and the event in which it was made counts as used.
 */
#include <gtest/gtest.h>

#include "support/obstacle_board.h"

namespace {

using Blocks = ObstacleBoard;

// One hit on the obstacle's own cell: in the event it was last hit (or made)
// or in a new one, forced or not.
struct Hit {
  bool newEvent;
  bool force;
};

struct OncePerEventCase {
  const char* name;
  int code;  // block code of the obstacle
  std::vector<Hit> hits;
  int level;  // a block's level afterwards; 0 for broken
};

// The test library calls this to print a case in its messages; without it the struct would show as
// raw bytes.
void PrintTo(const OncePerEventCase& c, std::ostream* os) {
  *os << c.name;
}

class OncePerEvent : public Blocks, public ::testing::WithParamInterface<OncePerEventCase> {};

TEST_P(OncePerEvent, AtMostOneUnforcedHitPerEvent) {
  const OncePerEventCase& c = GetParam();
  Obstacles({"G", "."}, {"0", std::to_string(c.code)});
  BlockInterface* obstacle = SlotAt(0, 0)->GetBlock();
  ASSERT_NE(obstacle, nullptr);
  for (const Hit& hit : c.hits) {
    if (hit.newEvent) NextEvent();
    fields()->BlockCrush(0, 0, false, hit.force);
  }
  const bool broken = c.level == 0;
  // An obstacle is broken as soon as it is breaking or its cell no longer holds it, whichever can
  // be seen first.
  EXPECT_EQ(obstacle->destroying || !SlotAt(0, 0)->GetBlock(), broken);
  // Weeds and branches are not of type Block and have no level to compare. For them the table's
  // level of 1 just means unbroken.
  if (auto* block = dynamic_cast<Block*>(obstacle)) {
    EXPECT_EQ(block->level, c.level);
    EXPECT_EQ(fields()->field->blocks(0, 0), c.level) << "the block grid follows the level";
    if (!broken) {
      EXPECT_EQ(block->sr->sprite, "block_" + std::to_string(c.level));
    }
  }
}

// In the first case code 2 makes a block of level 2; the hit in a new event takes it to 1, and the
// second hit in that event is refused. A forced hit goes through regardless but uses up the event
// too: in "AForcedHitTakesTheEvent" level 3 drops to 2 and the unforced hit after it does nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, OncePerEvent,
    ::testing::Values(
        OncePerEventCase{
            "BlockTwiceInOneEventKeepsLevelOne", 2, {{true, false}, {false, false}}, 1},
        OncePerEventCase{
            "BlockBreaksAfterTheNextEvent", 2, {{true, false}, {false, false}, {true, false}}, 0},
        OncePerEventCase{"BlockIsSafeInItsOwnEvent", 2, {{false, false}}, 2},
        OncePerEventCase{"ForcedHitsAlwaysCount", 3, {{false, true}, {false, true}}, 1},
        OncePerEventCase{"AForcedHitTakesTheEvent", 3, {{true, true}, {false, false}}, 2},
        OncePerEventCase{"WeedIsSafeInItsOwnEvent", 4, {{false, false}}, 1},
        OncePerEventCase{"WeedBreaksAtOneHit", 4, {{true, false}}, 0},
        OncePerEventCase{"BranchIsSafeInItsOwnEvent", 5, {{false, false}}, 1},
        OncePerEventCase{"BranchBreaksAtAForcedHit", 5, {{false, true}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Blocks, AnLMatchRoundABlockTakesOneLevel) {
  // The reds fill the left column and the bottom row, so two of them, at (0, 1) and (1, 0), touch
  // the block in the centre.
  Obstacles({"R G B",  //
             "R . G",  //
             "R R R"},
            {"0 0 0",  //
             "0 3 0",  //
             "0 0 0"});
  Block* block = At<Block>(1, 1);
  ASSERT_NE(block, nullptr);
  Match();
  EXPECT_EQ(block->level, 2) << "two chips of one match beside it are one hit";
  EXPECT_EQ(Played("BlockHit"), 1);
  EXPECT_TRUE(block->anim->IsPlaying("BlockCrush"));
  EXPECT_EQ(block->sr->sprite, "block_2");
}

TEST_F(Blocks, AtLevelZeroTheCellOpensWhileTheBlockStillBreaks) {
  Obstacles({"Rg",  //
             "G",   //
             "."},
            {"0", "0", "1"});
  Block* block = At<Block>(0, 0);
  ASSERT_NE(block, nullptr);
  EXPECT_FALSE(SlotAt(0, 0)->gravity);
  Chip* above = ChipAt(0, 1);
  const int score = session()->score;
  // The block was made in the current event, so an unforced hit needs a new one to count.
  NextEvent();
  fields()->BlockCrush(0, 0, false, false);
  EXPECT_TRUE(SlotAt(0, 0)->gravity);
  EXPECT_EQ(SlotAt(0, 0)->GetBlock(), nullptr);
  EXPECT_EQ(session()->score, score + 10);
  EXPECT_EQ(Played("BlockCrush"), 1);
  EXPECT_EQ(Named("BlockCrushEffect"), 1);
  Step();
  EXPECT_EQ(ChipAt(0, 0), above) << "the chip above falls into the freed cell";
  // The cell has let go of the block, but its object lives on until the breaking animation is
  // over.
  ASSERT_EQ(Count<Block>(), 1);
  EXPECT_TRUE(block->anim->IsPlaying("BlockDestroy"));
  fields()->BlockCrush(0, 0, false, true);
  EXPECT_EQ(Played("BlockCrush"), 1) << "a breaking block takes no more hits";
  ASSERT_TRUE(driver.StepUntil([&] { return Count<Block>() == 0; }, 120));
  EXPECT_EQ(session()->score, score + 10);
}

TEST_F(Blocks, AMatchOnACornerBlocksOnlyNeighbourTakesALevel) {
  Obstacles({". G B",  //
             "R B G",  //
             "R G B",  //
             "R Y P"},
            {"2 0 0",  //
             "0 0 0",  //
             "0 0 0",  //
             "0 0 0"});
  // The match is the red column at x 0, y 0 to 2. Its top chip lies right under the block in the
  // corner, which goes from 2 to 1.
  Match();
  EXPECT_EQ(At<Block>(0, 3)->level, 1);
}

}  // namespace
