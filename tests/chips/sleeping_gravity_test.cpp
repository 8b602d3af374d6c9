#include <gtest/gtest.h>

#include <string>

#include "board/field_assistant.h"
#include "board/level_file.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/slot_gravity.h"
#include "platform/random.h"
#include "screens/game_camera.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"

namespace {

using SleepingGravity = BoardTest;

bool Moves(SlotGravity::Step step) {
  return step != SlotGravity::Step::Hold && step != SlotGravity::Step::Rest;
}

// Hits a random cell's chip and the chips of its row to the right of it,
// with the obstacle on the cell.
void HitRowFrom(int length) {
  const auto& slots = Slot::all.ordered();
  const Slot* start = slots[Random::Range(0, static_cast<int>(slots.size()))];
  for (const Slot* s = start; s && length-- > 0; s = (*s)[Side::Right])
    if (Chip* c = s->GetChip()) c->DestroyChip();
  FieldAssistant::main->BlockCrush(start->x, start->y, true, false);
}

// A cell only sleeps while its gravity has nothing to do: whatever the level
// (walls, obstacles, teleports, diagonal fills), no sleeping cell ever holds a
// chip that should fall or slide on.
TEST_F(SleepingGravity, NoSleepingCellHasAChipToMoveOn) {
  managers.camera->cam->SetEnabled(false);
  for (const LevelProfile& level : LevelFile::ReadFolder(SUGAR_LEVELS_DIR)) {
    SCOPED_TRACE("level " + std::to_string(level.level));
    LevelProfile::main = std::make_shared<LevelProfile>(level);
    fields()->StartLevel();
    int quiet = 0, asleepAtRest = 0;
    for (int frame = 0; frame < 1500; ++frame) {
      Step();
      for (const Slot* slot : Slot::all) {
        const SlotGravity* gravity = slot->slotGravity;
        if (!gravity || !gravity->updatesAsleep()) continue;
        ASSERT_FALSE(Moves(gravity->NextStep()))
            << "frame " << frame << ": cell " << slot->key() << " sleeps with a chip to move on";
      }
      if (!session()->isPlaying || !ChipsAtRest()) {
        quiet = 0;
        continue;
      }
      if (++quiet == 2)
        for (const Slot* slot : Slot::all)
          asleepAtRest += slot->slotGravity && slot->slotGravity->updatesAsleep();
      if (quiet == 10) HitRowFrom(1 + frame % 4);
    }
    EXPECT_GT(asleepAtRest, 0) << "cells of a board at rest sleep";
  }
}

// The cells of a column at rest sleep; taking out the bottom chip wakes the
// cells above, and the column falls on.
TEST_F(SleepingGravity, TakingAChipOutWakesTheCellsAbove) {
  Board({".", "R", "G", "B"});
  ASSERT_TRUE(Settle());
  for (int y = 0; y < 4; ++y) EXPECT_TRUE(SlotAt(0, y)->slotGravity->updatesAsleep()) << y;
  Chip* green = ChipAt(0, 1);
  ChipAt(0, 0)->ParentRemove();
  EXPECT_FALSE(SlotAt(0, 1)->slotGravity->updatesAsleep());
  EXPECT_EQ(SlotAt(0, 1)->slotGravity->NextStep(), SlotGravity::Step::Fall);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(ChipAt(0, 0), green) << "the cell above handed its chip on";
  EXPECT_EQ(Drawing(), (std::vector<std::string>{".", ".", "R", "G"}));
}

}  // namespace
