#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "board/field_assistant.h"
#include "board/level_file.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip.h"
#include "platform/random.h"
#include "platform/scene.h"
#include "powerups/powerup_logic.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

using PowerupSoak = PowerupTest;

int MatchSize(const SlotForChip& holder) {
  auto line = holder.MatchAnaliz();
  auto square = holder.MatchSquareAnaliz();
  return (line ? line->count : 0) + (square ? square->count : 0);
}

// A simple player: the first swap, from a random cell on, that makes a match.
std::pair<Chip*, Chip*> ChooseSwap() {
  const std::vector<Slot*>& slots = Slot::all.ordered();
  const int n = static_cast<int>(slots.size());
  const int first = Random::Range(0, n);
  for (int i = 0; i < n; ++i) {
    Slot* slot = slots[(first + i) % n];
    Chip* a = slot->GetChip();
    if (!a || slot->GetBlock()) continue;
    for (Side side : {Side::Right, Side::Top}) {
      Slot* near = (*slot)[side];
      Chip* b = near ? near->GetChip() : nullptr;
      if (!b || near->GetBlock()) continue;
      // Tried by colour only: the chips stay where they are.
      std::swap(a->id, b->id);
      const int size = MatchSize(*slot->slotForChip) + MatchSize(*near->slotForChip);
      std::swap(a->id, b->id);
      if (size > 0) return {a, b};
    }
  }
  return {nullptr, nullptr};
}

// Levels with power-ups played by a bot that swaps whenever the board rests: power-ups
// are made, chained and set off, and each time the board rests again the counters are
// back to 0 and every chip is in its cell.
TEST_F(PowerupSoak, ABotPlaysThePowerupLevelsToRestAgainAndAgain) {
  int made = 0, gone = 0;
  for (LevelProfile level : LevelFile::ReadFolder(SUGAR_LEVELS_DIR)) {
    int placed = 0;
    for (int32_t r = 0; r < level.height; ++r)
      for (int32_t x = 0; x < level.width; ++x) placed += level.GetPowerup(x, r) > 0;
    if (placed == 0) continue;
    SCOPED_TRACE("level " + std::to_string(level.level));
    // Long enough to keep playing: the soak is about the board, not the level's end.
    level.moveCount = level.duration = 10000;
    level.firstStarScore = level.secondStarScore = level.thirdStarScore = 1 << 30;
    LevelProfile::main = std::make_shared<LevelProfile>(level);
    fields()->StartLevel();
    std::vector<Ref<PowerupLogic>> seen;
    int swaps = 0, quiet = 0;
    for (int frame = 0; frame < 60 * 50; ++frame) {
      Step();
      const SessionAssistant& s = *session();
      ASSERT_GE(s.animate, 0);
      ASSERT_GE(s.matching, 0);
      ASSERT_GE(s.gravity, 0);
      for (PowerupLogic* p : scene().FindObjectsOfType<PowerupLogic>())
        if (std::none_of(seen.begin(), seen.end(), [p](auto& r) { return r.get() == p; }))
          seen.push_back(p);
      if (!s.isPlaying || managers.animation->swaping || !ChipsAtRest()) {
        quiet = 0;
        continue;
      }
      // A chip whose push settles above an empty cell rests for one frame.
      if (++quiet < 2) continue;
      ASSERT_EQ(s.animate, 0) << "frame " << frame;
      ASSERT_EQ(s.matching, 0) << "frame " << frame;
      ASSERT_EQ(s.gravity, 0) << "frame " << frame;
      ExpectChipsHeld();
      if (HasFailure()) return;
      if (quiet == 20) {
        auto [a, b] = ChooseSwap();
        if (!a) {
          // No swap makes a match: set a chip off instead.
          session()->EventCounter();
          Slot::all.ordered()[Random::Range(0, static_cast<int>(Slot::all.size()))]
              ->GetChip()
              ->DestroyChip();
        } else {
          managers.animation->SwapTwoItem(a, b, false);
          ++swaps;
        }
      }
    }
    EXPECT_GT(swaps, 10) << "the board seldom came back to rest";
    made += static_cast<int>(seen.size());
    for (auto& p : seen) gone += !p;
  }
  EXPECT_GT(made, 40) << "few power-ups were made";
  EXPECT_GT(gone, made / 2) << "few power-ups went off";
}

}  // namespace
