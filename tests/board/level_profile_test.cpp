/*
 * Checks a level record's starting values, its cell addressing, its bounds checks and its teleport
 * codes. The grid tests run from a table: Access wraps one setter, one getter and the array behind
 * them in a GridAccess, AllGrids lists these, and two tests loop over the list. A new grid is
 * therefore covered by those two tests once it has a row in AllGrids. Storage is 12 x 12 whatever
 * the level's width and height, so cell indices in these tests step by 12 per row.
 */
#include "core/level_profile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

TEST(LevelProfileTest, NewRecordHasTheStartingValues) {
  const LevelProfile p;
  EXPECT_EQ(p.levelID, 0);
  EXPECT_EQ(p.level, 0);
  EXPECT_EQ(p.width, 9);
  EXPECT_EQ(p.height, 9);
  EXPECT_EQ(p.chipCount, 6);
  EXPECT_EQ(p.targetColorCount, 30);
  EXPECT_EQ(p.targetSugarDropsCount, 0);
  EXPECT_EQ(p.firstStarScore, 100);
  EXPECT_EQ(p.secondStarScore, 200);
  EXPECT_EQ(p.thirdStarScore, 300);
  EXPECT_EQ(p.buttonPortion, 0.0f);
  EXPECT_EQ(p.target, FieldTarget::None);
  EXPECT_EQ(p.limitation, Limitation::Moves);
  EXPECT_EQ(p.moveCount, 30);
  EXPECT_EQ(p.duration, 100);
  for (int32_t count : p.countOfEachTargetCount) EXPECT_EQ(count, 0);
  // Goes over the whole stored grid, not just the default 9 x 9 board, because cells beyond width
  // and height have defaults too.
  for (int32_t r = 0; r < LevelProfile::maxSize; ++r) {
    for (int32_t x = 0; x < LevelProfile::maxSize; ++x) {
      SCOPED_TRACE("column " + std::to_string(x) + ", row " + std::to_string(r));
      EXPECT_TRUE(p.GetSlot(x, r));
      EXPECT_EQ(p.GetGenerator(x, r), r == 0);
      // The default sugar cells sit in the last stored row. A level 9 rows high uses rows 0 to 8,
      // so none of them falls on its board.
      EXPECT_EQ(p.GetSugarDrop(x, r), r == 11);
      EXPECT_EQ(p.GetGravity(x, r), 0);
      EXPECT_EQ(p.GetTeleport(x, r), 0);
      EXPECT_EQ(p.GetChip(x, r), 0);
      EXPECT_EQ(p.GetJelly(x, r), 0);
      EXPECT_EQ(p.GetBlock(x, r), 0);
      EXPECT_EQ(p.GetPowerup(x, r), 0);
      EXPECT_FALSE(p.GetWallV(x, r));
      EXPECT_FALSE(p.GetWallH(x, r));
    }
  }
}

TEST(LevelProfileTest, SetChipWritesColumnPlusTwelveTimesRow) {
  LevelProfile p;
  p.SetChip(3, 2, 5);
  // 3 + 12 * 2 = 27. Reading the array directly pins the layout, which a matching setter and
  // getter could otherwise both get wrong.
  EXPECT_EQ(p.chip[27], 5);
  EXPECT_EQ(p.GetChip(3, 2), 5);
  // Swapping column and row would land on 2 + 12 * 3 = 38, so this catches mixed-up arguments.
  EXPECT_EQ(p.GetChip(2, 3), 0);
}

// Each accessor pair must reach its own grid and no other.
struct GridAccess {
  const char* name;
  std::function<void(LevelProfile&, int32_t, int32_t)> set;
  std::function<int32_t(const LevelProfile&, int32_t, int32_t)> get;
  // Reads the array by flat index without going through the getter, so a setter and getter that
  // agree on a wrong grid still fail.
  std::function<int32_t(const LevelProfile&, std::size_t)> cell;
};

// Turns member pointers of either cell type into one common shape by widening bool and int32_t
// values to int32_t. The lambdas capture by copy because they outlive this function's parameters,
// and the setter already carries the value to write, so callers pass only a cell.
template <typename T>
GridAccess Access(const char* name, void (LevelProfile::*set)(int32_t, int32_t, T),
                  T (LevelProfile::*get)(int32_t, int32_t) const,
                  LevelProfile::Grid<T> LevelProfile::*grid, T written) {
  return {name, [=](LevelProfile& p, int32_t x, int32_t r) { (p.*set)(x, r, written); },
          [=](const LevelProfile& p, int32_t x, int32_t r) {
            return static_cast<int32_t>((p.*get)(x, r));
          },
          [=](const LevelProfile& p, std::size_t i) { return static_cast<int32_t>((p.*grid)[i]); }};
}

std::vector<GridAccess> AllGrids() {
  // Bool grids are flipped from their default, int grids get a code of 7.
  using P = LevelProfile;
  // Each written value has to differ from the default of the cell under test, or the write could
  // not be seen.
  return {
      Access<bool>("slot", &P::SetSlot, &P::GetSlot, &P::slot, false),
      Access<int32_t>("gravity", &P::SetGravity, &P::GetGravity, &P::gravity, 7),
      Access<bool>("generator", &P::SetGenerator, &P::GetGenerator, &P::generator, true),
      Access<int32_t>("teleport", &P::SetTeleport, &P::GetTeleport, &P::teleport, 7),
      Access<bool>("sugarDrop", &P::SetSugarDrop, &P::GetSugarDrop, &P::sugarDrop, true),
      Access<int32_t>("chip", &P::SetChip, &P::GetChip, &P::chip, 7),
      Access<int32_t>("jelly", &P::SetJelly, &P::GetJelly, &P::jelly, 7),
      Access<int32_t>("block", &P::SetBlock, &P::GetBlock, &P::block, 7),
      Access<int32_t>("powerup", &P::SetPowerup, &P::GetPowerup, &P::powerup, 7),
      Access<bool>("wallV", &P::SetWallV, &P::GetWallV, &P::wallV, true),
      Access<bool>("wallH", &P::SetWallH, &P::GetWallH, &P::wallH, true),
  };
}

TEST(LevelProfileTest, EachAccessorPairReachesOnlyItsOwnGrid) {
  const LevelProfile fresh;
  for (const GridAccess& written : AllGrids()) {
    SCOPED_TRACE(written.name);
    LevelProfile p;
    // Row 10 avoids row 0, where generators are already set, and row 11, where sugar drops are. In
    // either row, writing true would change nothing and the comparison below would fail.
    written.set(p, 11, 10);
    for (const GridAccess& grid : AllGrids()) {
      for (std::size_t i = 0; i < LevelProfile::cellCount; ++i) {
        // 11 + 12 * 10 = 131 is the single cell, in the single written grid, that may differ from
        // a fresh record.
        const bool touched = grid.name == written.name && i == 11 + 12 * 10;
        ASSERT_EQ(grid.cell(p, i) != grid.cell(fresh, i), touched) << grid.name << " cell " << i;
      }
    }
    EXPECT_EQ(written.get(p, 11, 10), written.cell(p, 131));
  }
}

TEST(LevelProfileTest, CellsOffTheGridAreRefused) {
  struct Cell {
    int32_t x, r;
  };
  // A column of 12 must not wrap onto the next row.
  const Cell offGrid[] = {{-1, 0}, {12, 0}, {0, -1}, {0, 12}, {12, 11}, {-13, 1}};
  for (const GridAccess& grid : AllGrids()) {
    for (const Cell c : offGrid) {
      SCOPED_TRACE(std::string(grid.name) + " at " + std::to_string(c.x) + ", " +
                   std::to_string(c.r));
      LevelProfile p;
      EXPECT_THROW(grid.get(p, c.x, c.r), std::out_of_range);
      EXPECT_THROW(grid.set(p, c.x, c.r), std::out_of_range);
      // A refused write must leave the record as it was, so the bounds check has to come before
      // the store.
      EXPECT_EQ(p, LevelProfile());
    }
  }
  // Written as try and catch because the message text is checked as well as the type. Without the
  // ADD_FAILURE line, a call that threw nothing would pass.
  try {
    LevelProfile().GetChip(12, 3);
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "level cell (column 12, row 3) is outside the 12 x 12 level grid");
  }
}

TEST(LevelProfileTest, TeleportCodesNameColumnAndStoredRow) {
  struct Case {
    int32_t code, column, row;
  };
  // A code is 1 + column + 12 * row, with rows counted as the record stores them. For 14, 13 = 1 +
  // 12 * 1 gives column 1, row 1; for 144, 143 = 11 + 12 * 11 gives the last cell.
  const Case cases[] = {{14, 1, 1},
                        {1, 0, 0},
                        {12, 11, 0},
                        {13, 0, 1},
                        {144, 11, 11},
                        // Code 0 names a cell above the grid, so it never leaves a teleport.
                        {0, 11, -1}};
  for (const Case c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(LevelProfile::TeleportColumn(c.code), c.column);
    EXPECT_EQ(LevelProfile::TeleportRow(c.code), c.row);
    // Code 0 is decoded but not encoded again, since row -1 is not a cell.
    if (c.row >= 0) {
      EXPECT_EQ(LevelProfile::TeleportCode(c.column, c.row), c.code);
    }
  }
}

}  // namespace
