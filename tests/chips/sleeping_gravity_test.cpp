#include <gtest/gtest.h>

#include <string>

#include "board/field_assistant.h"
#include "board/level_file.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/slot_gravity.h"
#include "platform/random.h"
#include "platform/time.h"
#include "screens/game_camera.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"

namespace {

using SleepingGravity = BoardTest;

// A step that hands the cell's chip on (Arriving waits for the chip's landing, which looks again).
bool Moves(SlotGravity::Step step) {
  return step != SlotGravity::Step::Hold && step != SlotGravity::Step::Rest &&
         step != SlotGravity::Step::Arriving;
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

// Ways to set a chip down in its cell's centre without the landing's call.
struct SetDown {
  const char* name;
  void (*apply)(Chip& chip, float dt);
};
const SetDown kSetDowns[] = {
    {"PushedBackToTheCentre",
     [](Chip& chip, float) {
       chip.impulse = {1, 0.5f, 0};
     }},
    {"AStepEndingOnTheCentre",
     [](Chip& chip, float dt) {
       // The fall's last step is exactly the distance left: no snap, no landing call.
       chip.transform().localPosition = {0, Chip::velocityLimit * dt, 0};
       chip.velocity = Chip::velocityLimit;
       chip.move = true;
     }},
};

class ChipSetDown : public BoardTest, public ::testing::WithParamInterface<SetDown> {};

// A cell whose chip is on its way in sleeps until the chip lands; a chip set
// down in the centre otherwise still wakes it, and goes on falling into the
// empty cell below.
TEST_P(ChipSetDown, WakesTheCellWaitingForIt) {
  Board({"R", ".", "."});
  Chip* red = ChipAt(0, 2);
  ASSERT_NE(red, nullptr);
  const SlotGravity* middle = SlotAt(0, 1)->slotGravity;
  for (int frame = 0; frame < 60 && !(ChipAt(0, 1) == red && middle->updatesAsleep()); ++frame)
    Step();
  ASSERT_EQ(ChipAt(0, 1), red) << "handed on to the middle cell";
  ASSERT_TRUE(middle->updatesAsleep());
  ASSERT_EQ(middle->NextStep(), SlotGravity::Step::Arriving);
  GetParam().apply(*red, Time::deltaTime());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Drawing(), (std::vector<std::string>{".", ".", "R"}));
  ExpectChipsHeld();
}

INSTANTIATE_TEST_SUITE_P(Ways, ChipSetDown, ::testing::ValuesIn(kSetDowns),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
