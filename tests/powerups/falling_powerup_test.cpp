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

}  // namespace
