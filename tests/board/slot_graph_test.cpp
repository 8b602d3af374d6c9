/*
 * Tests the links between neighbouring slots, what holes and walls do to them, which way chips
 * fall, and how a chip changes cells. Two row orders meet here. Slots count rows from the bottom,
 * so Top of (0, 0) is (0, 1), while level records and the text layouts run from the top. In a
 * board two rows high, record row 1 is therefore slot row 0. Most tests build a board through the
 * fixture, then read or change slots directly.
 */
#include <gtest/gtest.h>

#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/slot_gravity.h"
#include "support/board_fixture.h"
#include "support/side_printer.h"

namespace {

using SlotGraph = BoardTest;

TEST_F(SlotGraph, CornerSlotHasOnlyInwardNeighbours) {
  Build(LevelProfile{});
  Slot* corner = SlotAt(0, 0);
  for (Side side :
       {Side::Left, Side::Bottom, Side::BottomLeft, Side::BottomRight, Side::TopLeft, Side::Null})
    EXPECT_EQ((*corner)[side], nullptr) << static_cast<int>(side);
  EXPECT_EQ((*corner)[Side::Top], SlotAt(0, 1));
  EXPECT_EQ((*corner)[Side::Right], SlotAt(1, 0));
  EXPECT_EQ((*corner)[Side::TopRight], SlotAt(1, 1));
  // The default board is 9 columns wide, so 9 is the first column off it. Unlike the record's
  // accessors, this lookup answers with null and does not throw.
  EXPECT_EQ(Slot::GetSlot(9, 0), nullptr);
  EXPECT_EQ(Slot::GetSlot(-1, 3), nullptr);
}

TEST_F(SlotGraph, HolesHaveNoSlotAndNoLinks) {
  Build(Layout({". # .", ". . ."}));
  EXPECT_EQ(Slot::GetSlot(1, 1), nullptr);
  EXPECT_EQ((*SlotAt(1, 0))[Side::Top], nullptr);
  EXPECT_EQ((*SlotAt(0, 1))[Side::Right], nullptr);
}

// A wall cuts the straight link both ways, a diagonal only when two walls close its corner.
struct WallCase {
  std::vector<std::pair<Side, bool>> walls;  // on (2, 3): side, and whether the mirror is set too
  Side link;
  bool cut;
};

// "Right and Top walls cut TopRight"; a one-sided wall is set on (2, 3) only.
void PrintTo(const WallCase& c, std::ostream* os) {
  // GoogleTest finds this overload through the argument's type, so it has to stay in the same
  // namespace as WallCase.
  for (std::size_t i = 0; i < c.walls.size(); ++i) {
    const auto [side, both] = c.walls[i];
    *os << (i == 0 ? "" : " and ") << (both ? "" : "one-sided ") << ::testing::PrintToString(side);
  }
  const bool one = c.walls.size() == 1;
  *os << (one ? " wall " : " walls ") << (c.cut ? "cut" : "keep") << (one ? "s " : " ")
      << ::testing::PrintToString(c.link);
}

class SlotWalls : public BoardTest, public ::testing::WithParamInterface<WallCase> {};

TEST_P(SlotWalls, CutTheLinksTheyClose) {
  Build(LevelProfile{});
  Slot* slot = SlotAt(2, 3);
  for (auto [side, both] : GetParam().walls) {
    // The neighbour must be fetched first, because SetWall cuts the very link used to reach it.
    Slot* near = (*slot)[side];
    slot->SetWall(side);
    if (both && near) near->SetWall(Util::MirrorSide(side));
  }
  const Side link = GetParam().link;
  // Looks the neighbour up by position, so it is found even when the link to it has been cut.
  Slot* expected = Slot::FindNearSlot(2, 3, link);
  EXPECT_EQ((*slot)[link], GetParam().cut ? nullptr : expected);
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ((*expected)[Util::MirrorSide(link)], GetParam().cut ? nullptr : slot)
      << "links are cut in both directions";
}

// The one-sided case shows that a single SetWall cuts the link from both ends. A lone Right wall
// keeps TopRight, since the way round through (2, 4) is open; adding the Top wall closes that too.
// The same pair leaves BottomRight alone because (2, 2) still gives a way round.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotWalls,
    ::testing::Values(WallCase{{{Side::Right, true}}, Side::Right, true},
                      WallCase{{{Side::Right, false}}, Side::Right, true},
                      WallCase{{{Side::Right, true}}, Side::TopRight, false},
                      WallCase{{{Side::Right, true}, {Side::Top, true}}, Side::TopRight, true},
                      WallCase{{{Side::Right, true}, {Side::Top, true}}, Side::BottomRight, false},
                      WallCase{{{Side::Bottom, true}, {Side::Left, true}}, Side::BottomLeft, true},
                      WallCase{{{Side::Top, true}}, Side::Bottom, false}));

TEST_F(SlotGraph, WallsOfOtherCellsAtTheCornerLeaveTheDiagonal) {
  Build(LevelProfile{});
  // The corner between (2, 3) and (3, 4), walled off from the other two cells.
  SlotAt(3, 3)->SetWall(Side::Top);
  // Both walls border (3, 4), but they are set from (3, 3) and (2, 4), which are not ends of this
  // diagonal. In SlotWalls the two walls are set on an end of the link, and there it is cut.
  SlotAt(2, 4)->SetWall(Side::Right);
  EXPECT_EQ((*SlotAt(2, 3))[Side::TopRight], SlotAt(3, 4));
  EXPECT_EQ((*SlotAt(3, 4))[Side::BottomLeft], SlotAt(2, 3));
  EXPECT_EQ((*SlotAt(3, 3))[Side::Top], nullptr);
}

TEST_F(SlotGraph, FallDirectionsPointBackAtTheFeedingCell) {
  LevelProfile level = Layout({". .", ". ."});
  // Record row 1 is the bottom row, so this is SlotAt(1, 0). It has to be set before Build, which
  // reads the record.
  level.SetGravity(1, 1, 1);  // bottom-right cell falls left
  Build(level);
  EXPECT_EQ(SlotAt(0, 1)->slotGravity->gravityDirection, Side::Bottom);
  EXPECT_EQ(SlotAt(1, 0)->slotGravity->gravityDirection, Side::Left);
  // (0, 1) falls down into this cell and (1, 0) falls left into it. The direction points to the
  // source, so Right means it is fed from (1, 0).
  EXPECT_EQ(SlotAt(0, 0)->slotGravity->fallingDirection, Side::Right)
      << "fed by both; the later slot of the map wins";
  EXPECT_EQ(SlotAt(1, 0)->slotGravity->fallingDirection, Side::Top);
  EXPECT_EQ(SlotAt(0, 1)->slotGravity->fallingDirection, Side::Null) << "fed by none";
}

TEST_F(SlotGraph, MovingAChipKeepsHoldersAndGridInStep) {
  Board({"R .", "G B"});
  Chip* red = ChipAt(0, 1);
  Chip* blue = ChipAt(1, 0);
  // Only the receiving cell is told about the move. The old cell, the chip's parentSlot, its
  // object's parent and the field's id grid must all follow from this one call.
  SlotAt(1, 1)->SetChip(red);
  EXPECT_EQ(ChipAt(0, 1), nullptr);
  EXPECT_EQ(ChipAt(1, 1), red);
  EXPECT_EQ(red->parentSlot.get(), SlotAt(1, 1)->slotForChip);
  EXPECT_EQ(red->gameObject()->parent(), SlotAt(1, 1)->gameObject());
  // -1 marks a cell without a chip in the id grid.
  EXPECT_EQ(fields()->field->chips(0, 1), -1);
  EXPECT_EQ(fields()->field->chips(1, 1), red->id);
  // Taking a chip into an occupied cell detaches the old one without destroying it.
  SlotAt(1, 0)->SetChip(red);
  EXPECT_EQ(blue->parentSlot.get(), nullptr);
  EXPECT_FALSE(blue->destroying);
  EXPECT_EQ(ChipAt(1, 0), red);
  EXPECT_EQ(ChipAt(1, 1), nullptr);
  // Taking the chip a cell already holds leaves it there.
  SlotAt(1, 0)->SetChip(red);
  EXPECT_EQ(ChipAt(1, 0), red);
  EXPECT_EQ(fields()->field->chips(1, 0), red->id);
}

TEST_F(SlotGraph, ChipShadowSeesAChipComingDownTheChain) {
  Board({"R", ".", "."});
  // The chip is at (0, 2) and the two cells below it are empty, so the bottom cell finds it by
  // going up through (0, 1).
  EXPECT_TRUE(SlotAt(0, 0)->GetChipShadow());
  SlotAt(0, 1)->gravity = false;  // an obstacle breaks the chain
  EXPECT_FALSE(SlotAt(0, 0)->GetChipShadow());
  // This cell holds the chip itself, so a cell's own chip does not count as one on its way.
  EXPECT_FALSE(SlotAt(0, 2)->GetChipShadow()) << "nothing feeds the top cell";
}

}  // namespace
