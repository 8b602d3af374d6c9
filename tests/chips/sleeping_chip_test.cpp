#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "chips/chip.h"
#include "platform/scene.h"
#include "session/animation_assistant.h"
#include "support/board_fixture.h"

namespace {

using SleepingChip = BoardTest;

// A chip out of the frame's walk must have nothing to do: in its cell, at its
// centre, unpushed and not moving. Every chip of the board, this frame.
void ExpectSleepersAtRest(int frame) {
  for (Slot* slot : Slot::all) {
    const Chip* chip = slot->GetChip();
    if (!chip || !chip->updatesAsleep() || !chip->parentSlot) continue;
    EXPECT_EQ(chip->transform().localPosition, Vector3{})
        << "frame " << frame << ": cell " << slot->key() << " has a sleeping chip off its centre";
    EXPECT_EQ(chip->impulse, Vector3{})
        << "frame " << frame << ": cell " << slot->key() << " has a sleeping chip being pushed";
    EXPECT_FALSE(chip->move) << "frame " << frame << ": cell " << slot->key();
  }
}

// A board at rest puts its chips to sleep; a push wakes the chips it reaches,
// they swing out of their cells and come back to rest asleep again.
TEST_F(SleepingChip, ABlastWakesTheChipsItPushes) {
  Board({"R G B Y"});
  ASSERT_TRUE(Settle());
  for (int x = 0; x < 4; ++x) ASSERT_TRUE(ChipAt(x, 0)->updatesAsleep()) << x;
  // Strong enough to take a chip out of its cell for a few frames.
  managers.animation->Explode(SlotAt(0, 0)->transform().position(), 1.5f, 20);
  EXPECT_FALSE(ChipAt(1, 0)->updatesAsleep());
  Step();
  EXPECT_GT(ChipAt(1, 0)->transform().localPosition.x, 0) << "pushed away from the blast";
  EXPECT_EQ(ChipAt(3, 0)->transform().localPosition, Vector3{}) << "out of reach";
  ASSERT_TRUE(Settle());
  for (int x = 0; x < 4; ++x) {
    EXPECT_EQ(ChipAt(x, 0)->transform().localPosition, Vector3{}) << x;
    EXPECT_TRUE(ChipAt(x, 0)->updatesAsleep()) << x;
  }
}

// Whatever moves a resting chip wakes it first, so no chip sleeps through a
// move: the player's swap there and back or one that stays, the cells above a
// destroyed chip handing theirs on, a blast beside the chips.
TEST_F(SleepingChip, NothingMovesASleepingChip) {
  struct Case {
    std::string name;
    std::vector<std::string> board;
    std::function<void(BoardTest&, BoardManagers&)> act;
  };
  const std::vector<Case> cases{
      {"a swap that goes back",
       {"R G B Y", "G B Y R"},
       [](BoardTest&, BoardManagers& m) {
         m.animation->SwapTwoItem(ChipAt(0, 0), ChipAt(1, 0), false);
       }},
      {"a swap that makes a match",
       {"Y B Y B", "G R R B", "R G B Y"},
       [](BoardTest&, BoardManagers& m) {
         m.animation->SwapTwoItem(ChipAt(0, 1), ChipAt(0, 0), false);
       }},
      {"a chip destroyed under a column",
       {"R G B Y", "G B Y R", "B Y R G"},
       [](BoardTest&, BoardManagers&) { ChipAt(1, 0)->DestroyChip(); }},
      {"a blast",
       {"R G B Y", "G B Y R"},
       [](BoardTest&, BoardManagers& m) {
         m.animation->Explode(SlotAt(1, 0)->transform().position(), 2.f, 20);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Board(c.board);
    ASSERT_TRUE(Settle());
    c.act(*this, managers);
    bool anyAwake = false;
    for (int frame = 0; frame < 120; ++frame) {
      Step();
      ExpectSleepersAtRest(frame);
      for (Slot* slot : Slot::all)
        if (const Chip* chip = slot->GetChip()) anyAwake |= !chip->updatesAsleep();
      if (HasFailure()) return;
    }
    EXPECT_TRUE(anyAwake) << "the move woke no chip";
    ASSERT_TRUE(Settle());
    ExpectChipsHeld();
  }
}

// A chip out of every cell has nothing to do in the frame's walk and sleeps;
// a cell taking it wakes it, and it travels into that cell's centre.
TEST_F(SleepingChip, AChipOutOfEveryCellSleepsUntilACellTakesIt) {
  Board({". R"});
  ASSERT_TRUE(Settle());
  Chip* red = ChipAt(1, 0);
  ASSERT_NE(red, nullptr);
  red->transform().localPosition = {0, 0.5f, 0};
  red->WakeUpdates();
  red->ParentRemove();
  Step();
  EXPECT_TRUE(red->updatesAsleep()) << "out of every cell";
  EXPECT_EQ(red->transform().localPosition, (Vector3{0, 0.5f, 0})) << "nothing moved it";
  SlotAt(0, 0)->slotForChip->SetChip(red);
  EXPECT_FALSE(red->updatesAsleep()) << "taken by a cell";
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"R ."}));
  ExpectChipsHeld();
}

}  // namespace
