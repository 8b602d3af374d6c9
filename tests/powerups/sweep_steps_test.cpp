#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/slot.h"
#include "chips/chip.h"
#include "obstacles/branch.h"
#include "platform/time.h"
#include "powerups/bomb_mix_effect.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

const std::vector<std::string> kBoard{"R G B Y P", "G B Y P R", "B Y P R G", "Y P R G B",
                                      "P R G B Y", "R G B Y P", "G B Y P R"};  // 5 x 7

struct RayCase {
  int x, y;
  int rings;  // cells on the bomb's longest ray
};

void PrintTo(const RayCase& c, std::ostream* os) {
  *os << "at (" << c.x << ", " << c.y << ") in " << c.rings << " rings";
}

class CrossBombSweep : public PowerupTest, public ::testing::WithParamInterface<RayCase> {};

// One ring of hits per 0.02 s, until the longest ray has left the board.
TEST_P(CrossBombSweep, TakesOneStepPerCellOfItsLongestRay) {
  const RayCase& c = GetParam();
  Board(kBoard);
  Chip* bomb = Put(c.x, c.y, "CrossBomb");
  Step();
  const Snapshot before = Cells();
  SetOff(bomb);
  std::vector<float> ringTimes;
  int taken = 1;  // the bomb's own chip
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    int now = 0;
    for (const auto& row : Taken(before))
      for (char cell : row) now += cell == 'x';
    if (now > taken) ringTimes.push_back(Time::time());
    taken = now;
  }
  EXPECT_EQ(static_cast<int>(ringTimes.size()), c.rings);
  for (size_t i = 1; i < ringTimes.size(); ++i)
    EXPECT_GE(ringTimes[i] - ringTimes[i - 1], 0.02f - 1e-4f) << "ring " << i;
  EXPECT_EQ(taken, 5 + 7 - 1) << "the whole row and column";
}

INSTANTIATE_TEST_SUITE_P(Powerups, CrossBombSweep,
                         ::testing::Values(RayCase{2, 3, 3}, RayCase{0, 3, 4}, RayCase{0, 0, 6},
                                           RayCase{4, 6, 6}));

using BranchSweep = PowerupTest;

// A chip wrapped by a branch is not held in place; the sweep's forced hit goes to the
// branch and the chip stays.
TEST_F(BranchSweep, HitsTheBranchAndLeavesItsChip) {
  Board({"R G B Y"});
  Ref<Branch> branch = AddObstacle<Branch>(3, 0, "Branch");
  Ref<Chip> wrapped = ChipAt(3, 0);
  Ref<Chip> free = ChipAt(2, 0);
  Chip* bomb = Put(0, 0, "CrossBomb");
  Step();
  SetOff(bomb);
  EXPECT_TRUE(wrapped->can_move);
  EXPECT_FALSE(free->can_move) << "an open chip waits for the sweep";
  EXPECT_TRUE(Settle());
  ASSERT_TRUE(wrapped);
  EXPECT_FALSE(wrapped->destroying);
  EXPECT_FALSE(branch) << "the forced hit broke the branch";
  EXPECT_TRUE(!free || free->destroying);
}

using HeldBySweep = PowerupTest;

// A power-up made in the event the sweep runs in survives it, and is free to fall again.
TEST_F(HeldBySweep, APowerupTheSweepCannotTakeIsLetGo) {
  Board({"R G B Y", "G B Y R"});
  Chip* bomb = Put(0, 1, "CrossBomb");
  session()->EventCounter();
  Ref<Chip> young = Put(3, 1, "SimpleBomb");
  Step();
  bomb->DestroyChip();
  EXPECT_FALSE(young->can_move) << "held until the sweep reaches it";
  EXPECT_TRUE(Settle());
  ASSERT_TRUE(young);
  EXPECT_FALSE(young->destroying);
  EXPECT_TRUE(young->can_move);
  session()->EventCounter();
  ChipAt(3, 0)->DestroyChip();
  EXPECT_TRUE(Settle());
  ASSERT_TRUE(young);
  EXPECT_EQ(young->slot(), SlotAt(3, 0)) << "it falls into the cell below once that empties";
}

class SetOffBySweep : public PowerupTest, public ::testing::WithParamInterface<std::string> {};

// A power-up that has just reached a cell of the rays, but not yet landed, is held there
// and then set off by the sweep (whose push leaves a chip at its cell's centre alone). It
// must be let go like every other chip the sweep held: land, go off, and let the board
// come to rest.
TEST_P(SetOffBySweep, LandsAndGoesOff) {
  // The power-up is the only chip on the rays, so no other hit pushes it.
  Board({"# Y", "G R"});
  Chip* bomb = Put(0, 0, "CrossBomb");
  Ref<Chip> powerup = Put(1, 1, GetParam());
  ChipAt(1, 0)->HideChip(false);
  ASSERT_TRUE(driver.StepUntil(
      [&] { return powerup->move && powerup->transform().localPosition == Vector3{}; }, 60));
  ASSERT_EQ(powerup->slot(), SlotAt(1, 0));
  SetOff(bomb);
  EXPECT_FALSE(powerup->can_move) << "held until the sweep reaches it";
  EXPECT_TRUE(driver.StepUntil([&] { return !powerup; }, 60 * 10))
      << GetParam() << " never went off";
  EXPECT_TRUE(Settle());
  EXPECT_EQ(session()->gravity, 0);
}

INSTANTIATE_TEST_SUITE_P(Powerups, SetOffBySweep,
                         ::testing::Values("SimpleBomb", "CrossBomb", "ColorBomb", "RainbowHeart"));

using SimpleCrossSweep = PowerupTest;

// Eleven steps of 0.05 s each, whatever the board's size; the centre takes one plain
// block hit, at the end.
TEST_F(SimpleCrossSweep, TakesElevenStepsEvenNearAnEdge) {
  Board({"R G B", "G B R", "B R G"});
  RecordingObstacle* centre = AddObstacle(0, 0);
  RecordingObstacle* band = AddObstacle(2, 1);
  ChipAt(0, 0)->HideChip(true);
  BombMixEffect::Mix("SimpleBomb", "CrossBomb", SlotAt(0, 0)->slotForChip);
  std::vector<float> eventTimes;
  const int first = session()->eventCount;
  int events = first;
  bool started = false;
  for (int frame = 0; frame < 180; ++frame) {
    Step();
    started = started || session()->matching > 0;
    if (session()->eventCount > events) eventTimes.push_back(Time::time());
    events = session()->eventCount;
  }
  ASSERT_TRUE(started);
  EXPECT_EQ(session()->matching, 0);
  // The opening event, then one for each of the eleven steps.
  EXPECT_EQ(events - first, 12);
  ASSERT_EQ(eventTimes.size(), 12u);
  for (size_t i = 1; i < eventTimes.size(); ++i)
    EXPECT_GE(eventTimes[i] - eventTimes[i - 1], 0.05f - 1e-4f) << "step " << i;
  EXPECT_EQ(centre->hits, std::vector<bool>{false});
  ASSERT_FALSE(band->hits.empty()) << "the sweep missed the band";
  EXPECT_EQ(band->hits.front(), true) << "band cells take forced hits";
}

using CrossBombHits = PowerupTest;

// The sweep's hits are forced: they reach an obstacle on the ray even though no
// match is made beside it.
TEST_F(CrossBombHits, EveryCellOfTheRaysTakesAForcedHit) {
  Board(kBoard);
  RecordingObstacle* onRow = AddObstacle(4, 3);
  RecordingObstacle* onColumn = AddObstacle(2, 0);
  RecordingObstacle* offRays = AddObstacle(4, 0);
  Chip* bomb = Put(2, 3, "CrossBomb");
  Step();
  SetOff(bomb);
  ASSERT_TRUE(Settle());
  // The sweep's own hit comes first; the cascades after it may add plain ones.
  for (const RecordingObstacle* onRay : {onRow, onColumn}) {
    ASSERT_FALSE(onRay->hits.empty()) << "the sweep missed a cell of its rays";
    EXPECT_TRUE(onRay->hits.front());
  }
  EXPECT_EQ(std::count(offRays->hits.begin(), offRays->hits.end(), true), 0);
}

// (4, 3), on the row of a cross bomb at (2, 3), swapped with (4, 4) below it;
// the bomb goes off `frames` frames into the swap.
class SwapUnderACrossBomb : public PowerupTest, public ::testing::WithParamInterface<int> {};

// A chip on a ray that is being swapped is held, then moves off the ray before
// the sweep comes and back after it: it must fall again like every other chip
// the sweep held.
TEST_P(SwapUnderACrossBomb, LeavesNoChipFrozenAndEveryCellFilled) {
  std::vector<std::string> refilled = kBoard;
  refilled[0] = "Rg Gg Bg Yg Pg";
  Board(refilled);
  Chip* bomb = Put(2, 3, "CrossBomb");
  Step();
  managers.animation->SwapTwoItem(ChipAt(4, 3), ChipAt(4, 4), false);
  Step(GetParam());
  ASSERT_TRUE(managers.animation->swaping);
  SetOff(bomb);
  ASSERT_TRUE(Settle());
  StepSeconds(1);
  ASSERT_TRUE(Settle());
  for (const Slot* slot : Slot::all) {
    const Chip* chip = slot->GetChip();
    ASSERT_NE(chip, nullptr) << slot->key() << " was never refilled";
    EXPECT_TRUE(chip->can_move) << slot->key() << " holds a chip frozen for good";
  }
}

INSTANTIATE_TEST_SUITE_P(Powerups, SwapUnderACrossBomb, ::testing::Range(1, 12));

}  // namespace
