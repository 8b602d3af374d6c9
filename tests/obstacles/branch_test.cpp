/*
 * Checks branches, which wrap a chip and hold it in its cell. A branch takes the hit meant for its
 * chip, so a match through the cell removes the branch, leaves the chip and spares the cells
 * beside it. While it is there the cell's gravity is off, which also keeps the cells below from
 * being refilled; both come back once it has gone.
 */
#include <gtest/gtest.h>

#include "chips/slot_gravity.h"
#include "support/obstacle_board.h"

namespace {

using Branches = ObstacleBoard;

TEST_F(Branches, WrapTheirChipAndStopItsGravity) {
  Obstacles({"R B", "G Y"}, {"5 0", "0 5"});
  Branch* a = At<Branch>(0, 1);
  Branch* b = At<Branch>(1, 0);
  ASSERT_TRUE(a && b);
  for (Branch* branch : {a, b}) {
    EXPECT_FALSE(branch->slot->gravity);
    EXPECT_FALSE(branch->slot->slotGravity->enabled());
    EXPECT_NE(branch->slot->GetChip(), nullptr);
    EXPECT_GE(branch->transform().localRotation, 0);
    EXPECT_LE(branch->transform().localRotation, 360);
  }
  EXPECT_NE(a->transform().localRotation, b->transform().localRotation)
      << "each branch is turned its own way";
  // The object's name carries column and row, counted from the bottom.
  EXPECT_EQ(scene().Find("Branch_0x1"), a->gameObject());
}

TEST_F(Branches, AWrappedChipInAMatchLosesItsBranchAndStays) {
  Obstacles({"R R R",  //
             "G . G",  //
             "B Y B"},
            {"0 5 0",  //
             "0 1 0",  //
             "0 0 0"});
  Chip* wrapped = ChipAt(1, 2);
  Branch* branch = At<Branch>(1, 2);
  Block* below = At<Block>(1, 1);
  ASSERT_TRUE(wrapped && branch && below);
  const int score = session()->score;
  // The match is the top row, with the wrapped chip in its middle. The block sits right under that
  // chip and touches no other chip of the match.
  Match();
  EXPECT_TRUE(branch->destroying);
  EXPECT_FALSE(wrapped->destroying) << "the branch takes the hit for its chip";
  EXPECT_EQ(below->level, 1) << "a wrapped chip's neighbours are not hit";
  EXPECT_EQ(Named("BranchCrush"), 1);
  // The three chips of the match and the branch.
  EXPECT_EQ(session()->score, score + 3 * 3 + 10);
  EXPECT_EQ(fields()->field->blocks(1, 2), 5) << "the block grid keeps the branch's code";
  Step();
  EXPECT_EQ(Count<Branch>(), 0);
  EXPECT_EQ(SlotAt(1, 2)->GetBlock(), nullptr);
  EXPECT_TRUE(SlotAt(1, 2)->gravity);
  EXPECT_TRUE(SlotAt(1, 2)->slotGravity->enabled());
  ASSERT_EQ(ChipAt(1, 2), wrapped);

  // Free now, it matches like any chip.
  for (int x : {0, 2}) fields()->GetNewSimpleChip(x, 2, SlotAt(x, 2)->transform().position(), 0);
  // The two new chips are put at rest by hand, so the second match can follow at once instead of
  // after a fall.
  for (int x : {0, 2}) {
    ChipAt(x, 2)->move = false;
    ChipAt(x, 2)->velocity = 0;
    ChipAt(x, 2)->SetGravity(false);
  }
  NextEvent();
  Match();
  EXPECT_TRUE(wrapped->destroying);
}

TEST_F(Branches, AMatchBesideABranchLeavesItAlone) {
  Obstacles({"R R R",  //
             "G B G"},
            {"0 0 0",  //
             "0 5 0"});
  // Without a new event the branch would be spared for having just been made, and the test would
  // prove nothing about neighbours.
  NextEvent();
  Match();
  Branch* branch = At<Branch>(1, 0);
  ASSERT_NE(branch, nullptr);
  EXPECT_FALSE(branch->destroying);
  EXPECT_FALSE(ChipAt(1, 0)->destroying);
  EXPECT_FALSE(SlotAt(1, 0)->gravity);
}

TEST_F(Branches, ABrokenBranchLetsTheColumnBelowBeRefilled) {
  Obstacles({"Rg",  //
             "G",   //
             "B"},
            {"0", "5", "0"});
  // The generator is at the top cell and the branch in the middle one, so the bottom cell is cut
  // off from new chips.
  EXPECT_TRUE(SlotAt(0, 0)->GetShadow()) << "no generator reaches past the branch";
  // A fresh event lets the unforced hit on the branch count.
  NextEvent();
  fields()->BlockCrush(0, 1, false, false);
  Step();
  EXPECT_FALSE(SlotAt(0, 0)->GetShadow());
  EXPECT_FALSE(SlotAt(0, 1)->GetShadow());
}

}  // namespace
