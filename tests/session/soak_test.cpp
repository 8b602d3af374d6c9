#include <gtest/gtest.h>

#include "board/field_assistant.h"
#include "board/level_file.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip.h"
#include "platform/random.h"
#include "screens/game_camera.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"

namespace {

using Soak = BoardTest;

// A small blast: the chip of a random cell and its straight neighbours are hit.
void Blast() {
  const auto& slots = Slot::all.ordered();
  const Slot* centre = slots[Random::Range(0, static_cast<int>(slots.size()))];
  auto hit = [](const Slot* slot) {
    if (slot && slot->GetChip()) slot->GetChip()->DestroyChip();
  };
  hit(centre);
  for (Side side : Util::straightSides) hit((*centre)[side]);
  FieldAssistant::main->BlockCrush(centre->x, centre->y, true, false);
}

TEST_F(Soak, EveryLevelPlaysItselfToRestWithCountersAtZero) {
  // The board's play is under test, not its pictures: no draw list is built.
  managers.camera->cam->SetEnabled(false);
  for (const LevelProfile& level : LevelFile::ReadFolder(SUGAR_LEVELS_DIR)) {
    SCOPED_TRACE("level " + std::to_string(level.level));
    LevelProfile::main = std::make_shared<LevelProfile>(level);
    fields()->StartLevel();
    int rests = 0, quiet = 0, blasts = 0;
    for (int frame = 0; frame < 3000; ++frame) {
      Step();
      const SessionAssistant& s = *session();
      ASSERT_GE(s.animate, 0);
      ASSERT_GE(s.matching, 0);
      ASSERT_GE(s.gravity, 0);
      if (!s.isPlaying || !ChipsAtRest()) {
        quiet = 0;
        continue;
      }
      ++rests;
      // The board refills and cascades by itself after each blast.
      if (++quiet == 20) {
        Blast();
        ++blasts;
        continue;
      }
      // A chip whose push settles above an empty cell rests for one frame before its
      // cell hands it on.
      if (quiet < 2) continue;
      ASSERT_EQ(s.animate, 0) << "frame " << frame;
      ASSERT_EQ(s.matching, 0) << "frame " << frame;
      ASSERT_EQ(s.gravity, 0) << "frame " << frame;
      ExpectChipsHeld();
      // A cell that an obstacle opened in this frame is filled in the next.
      for (const Slot* slot : Slot::all) {
        if (quiet > 1 && !slot->GetShadow() && slot->gravity) {
          EXPECT_NE(slot->GetChip(), nullptr) << slot->key() << " was never refilled";
        }
      }
      if (HasFailure()) return;
    }
    EXPECT_GT(blasts, 10) << "the board kept coming back to rest";
    EXPECT_GT(session()->lastMovementId, 0);
  }
}

}  // namespace
