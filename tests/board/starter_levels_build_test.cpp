/*
 * Builds the board of each level file and compares the components found on its slots with counts
 * taken straight from the record. The second test builds nothing: it scans the same files and
 * requires each listed feature to occur at least once. The two belong together, because the build
 * test can only exercise what the files contain.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/field_assistant.h"
#include "board/level_file.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/slot_generator.h"
#include "chips/slot_teleport.h"
#include "support/board_fixture.h"

namespace {

using StarterLevelsBuild = BoardTest;

// Counts the cells within width and height that have the flag and also a slot, so a flag left on a
// hole adds nothing. Passing GetSlot itself gives the number of slots.
int Cells(const LevelProfile& p, bool (LevelProfile::*get)(int32_t, int32_t) const) {
  int n = 0;
  for (int32_t r = 0; r < p.height; ++r)
    for (int32_t x = 0; x < p.width; ++x) n += (p.*get)(x, r) && p.GetSlot(x, r);
  return n;
}

TEST_F(StarterLevelsBuild, EveryLevelFileBuildsItsBoard) {
  for (const LevelProfile& level : LevelFile::ReadFolder(SUGAR_LEVELS_DIR)) {
    SCOPED_TRACE("level " + std::to_string(level.level));
    Build(level);
    Step();  // the components removed at the end of construction are gone
    // One test builds many boards in turn, so this also requires that no slot of the previous
    // board is left in Slot::all.
    EXPECT_EQ(static_cast<int>(Slot::all.size()), Cells(level, &LevelProfile::GetSlot));
    int generators = 0, teleports = 0, chips = 0, sugarCells = 0;
    for (Slot* slot : Slot::all) {
      generators += slot->GetComponent<SlotGenerator>() != nullptr;
      teleports += slot->GetComponent<SlotTeleport>() != nullptr;
      chips += slot->GetChip() != nullptr;
      sugarCells += slot->sugarDropSlot;
    }
    EXPECT_EQ(generators, Cells(level, &LevelProfile::GetGenerator));
    int expectedTeleports = 0;
    // Unlike Cells, this does not skip holes. A teleport code on a hole would be expected here but
    // never found on a slot, so the files must keep codes on real cells.
    for (int32_t r = 0; r < level.height; ++r)
      for (int32_t x = 0; x < level.width; ++x) expectedTeleports += level.GetTeleport(x, r) > 0;
    EXPECT_EQ(teleports, expectedTeleports);
    // Blocks and weeds fill their cells; every other cell starts with a chip.
    int filled = 0;
    // Block codes 1 to 4 take the place of a chip. Higher codes, counted as branches in the next
    // test, leave the chip in its cell.
    for (int32_t r = 0; r < level.height; ++r)
      for (int32_t x = 0; x < level.width; ++x)
        filled += level.GetSlot(x, r) && level.GetBlock(x, r) >= 1 && level.GetBlock(x, r) <= 4;
    EXPECT_EQ(chips, static_cast<int>(Slot::all.size()) - filled);
    // Sugar flags take effect only under the SugarDrop target; with another target, flagged cells
    // must build as ordinary ones.
    if (level.target == FieldTarget::SugarDrop)
      EXPECT_EQ(sugarCells, Cells(level, &LevelProfile::GetSugarDrop));
    else
      EXPECT_EQ(sugarCells, 0);
  }
}

TEST_F(StarterLevelsBuild, TheStarterLevelsUseEveryBoardFeature) {
  // Features are kept as text, so the spellings inserted below must match the two lists at the end
  // exactly.
  std::set<std::string> used;
  for (const LevelProfile& level : LevelFile::ReadFolder(SUGAR_LEVELS_DIR)) {
    used.insert("target " + std::to_string(static_cast<int>(level.target)));
    used.insert("limit " + std::to_string(static_cast<int>(level.limitation)));
    for (int32_t r = 0; r < level.height; ++r)
      for (int32_t x = 0; x < level.width; ++x) {
        // Settings on a hole never reach a board, so they do not count as used.
        if (!level.GetSlot(x, r)) continue;
        used.insert("gravity " + std::to_string(level.GetGravity(x, r)));
        if (level.GetTeleport(x, r) > 0) used.insert("teleport");
        // Row 0 has generators by default, so only one lower down shows that a file placed it.
        if (level.GetGenerator(x, r) && r > 0) used.insert("generator below the top");
        if (level.GetChip(x, r) == 9) used.insert("stone");
        const int32_t block = level.GetBlock(x, r);
        if (block >= 1) used.insert(block <= 3 ? "block" : (block == 4 ? "weed" : "branch"));
        if (level.GetJelly(x, r) >= 1 && level.target == FieldTarget::Jelly) used.insert("jelly");
        if (level.GetSugarDrop(x, r) && level.target == FieldTarget::SugarDrop)
          used.insert("sugar cell");
        // A vertical wall lies between columns x and x + 1, a horizontal one between rows r and r
        // + 1. Those on the last column or row separate no two cells and are not counted.
        if ((x + 1 < level.width && level.GetWallV(x, r)) ||
            (r + 1 < level.height && level.GetWallH(x, r)))
          used.insert("wall");
      }
  }
  // Targets and limits are listed by their enum's integer value, so reordering those enums changes
  // what these strings stand for.
  for (const char* feature : {"target 0", "target 3", "target 4", "limit 0", "limit 1", "gravity 0",
                              "gravity 1", "gravity 2", "gravity 3", "teleport",
                              "generator below the top", "stone", "sugar cell", "wall"})
    EXPECT_TRUE(used.contains(feature)) << feature;
  for (const char* feature : {"target 1", "target 2", "block", "weed", "branch", "jelly"})
    EXPECT_TRUE(used.contains(feature)) << feature;
}

}  // namespace
