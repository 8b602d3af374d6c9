/*
 * Builds each level in the folder that places power-ups and compares the board with the level's
 * numbers. Each number is looked up in the session's power-up list, whose entry gives the expected
 * chip type and whether it keeps a colour.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/field_assistant.h"
#include "board/level_file.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "core/cell_codes.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

using PowerupLevels = PowerupTest;

// Every power-up number in a level file stands for a kind of the catalogue and turns
// into that power-up on the board, in the colour of the chip it replaces.
TEST_F(PowerupLevels, LevelFilesPlaceThePowerupsTheyName) {
  std::set<std::string> kinds;
  int levels = 0;
  for (const LevelProfile& level : LevelFile::ReadFolder(SUGAR_LEVELS_DIR)) {
    int placed = 0;
    for (int32_t r = 0; r < level.height; ++r)
      for (int32_t x = 0; x < level.width; ++x) placed += level.GetPowerup(x, r) > 0;
    if (placed == 0) continue;
    SCOPED_TRACE("level " + std::to_string(level.level));
    ++levels;
    Build(level);
    Step();
    for (int32_t r = 0; r < level.height; ++r)
      for (int32_t x = 0; x < level.width; ++x) {
        const int32_t code = level.GetPowerup(x, r);
        // A number on a cell without a slot is skipped, as there is no chip to compare.
        if (code <= 0 || !level.GetSlot(x, r)) continue;
        const SessionAssistant::PowerUps* entry = nullptr;
        for (const auto& e : session()->powerups)
          if (e.levelEditorID == code) entry = &e;
        ASSERT_NE(entry, nullptr) << "no power-up has the number " << code;
        // Level rows run opposite to board rows: in a level six rows high, row 5 is board row 0.
        const Chip* chip = ChipAt(x, FlipRow(level.height, r));
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(chip->chipType, entry->name) << "column " << x << ", row " << r;
        if (entry->color)
          EXPECT_TRUE(chip->id >= 0 && chip->id <= 5) << "a coloured kind keeps its chip's colour";
        else
          EXPECT_EQ(chip->id, 10) << "the heart and the ladybird match every colour";
        kinds.insert(chip->chipType);
      }
  }
  // These floors keep the test from passing with nothing checked, as it would on an empty folder.
  EXPECT_GE(levels, 3);
  EXPECT_EQ(kinds.size(), 5u) << "the levels show every kind of power-up";
}

}  // namespace
