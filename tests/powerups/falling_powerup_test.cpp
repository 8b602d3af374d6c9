#include <gtest/gtest.h>

#include <string>

#include "board/slot.h"
#include "chips/chip.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

class HitWhileFalling : public PowerupTest, public ::testing::WithParamInterface<std::string> {};

// A power-up hit on its way down lands first and then goes off; it never keeps the
// board waiting for its own fall.
TEST_P(HitWhileFalling, LandsAndGoesOff) {
  Board({"R G", ". B", ". G", ". B"});
  Ref<Chip> powerup = Put(0, 3, GetParam());
  ASSERT_TRUE(driver.StepUntil([&] { return powerup->move; }, 60));
  SetOff(powerup.get());
  EXPECT_TRUE(driver.StepUntil([&] { return !powerup; }, 60 * 10))
      << GetParam() << " never went off";
  EXPECT_TRUE(Settle());
  EXPECT_EQ(session()->gravity, 0);
}

INSTANTIATE_TEST_SUITE_P(Powerups, HitWhileFalling,
                         ::testing::Values("SimpleBomb", "CrossBomb", "ColorBomb", "RainbowHeart"));

class HitWhileHandedOn : public PowerupTest, public ::testing::WithParamInterface<std::string> {};

// While a blast runs and something falls elsewhere, the cell under a resting power-up
// empties: its cell hands it on, but it does not set off until the blast is over. Hit in
// between, it still comes down to its new cell and goes off there.
TEST_P(HitWhileHandedOn, ComesDownAndGoesOff) {
  Board({"R G", "B Y"});
  Ref<Chip> powerup = Put(0, 1, GetParam());
  Step();
  session()->matching += 1;  // another blast
  session()->gravity += 1;   // a chip falling elsewhere
  ChipAt(0, 0)->HideChip(false);
  Step(2);
  ASSERT_EQ(powerup->slot(), SlotAt(0, 0)) << "handed on to the emptied cell";
  ASSERT_FALSE(powerup->move) << "but waiting for the blast to end";
  SetOff(powerup.get());
  session()->matching -= 1;
  session()->gravity -= 1;
  EXPECT_TRUE(driver.StepUntil([&] { return !powerup; }, 60 * 10))
      << GetParam() << " never went off";
  EXPECT_TRUE(Settle());
  EXPECT_EQ(session()->gravity, 0);
}

INSTANTIATE_TEST_SUITE_P(Powerups, HitWhileHandedOn,
                         ::testing::Values("SimpleBomb", "CrossBomb", "ColorBomb", "RainbowHeart"));

}  // namespace
