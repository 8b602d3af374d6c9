#include <gtest/gtest.h>

#include <string>

#include "board/slot.h"
#include "chips/chip.h"
#include "chips/chip_logic.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

const std::vector<std::string> kBoard{"R G B R", "G B R G", "B R G B", "R G B R"};

class BirthRule : public PowerupTest, public ::testing::WithParamInterface<std::string> {};

// A power-up hit in the event it was made in stays on the board, untouched; in a later
// event the same hit sets it off.
TEST_P(BirthRule, APowerupHitInTheEventOfItsBirthStays) {
  Board(kBoard);
  Chip* made = Put(1, 1, GetParam());
  ASSERT_NE(made, nullptr);
  Ref<Chip> powerup = made;
  Step();
  const auto drawn = Drawing();
  powerup->DestroyChip();
  EXPECT_FALSE(powerup->destroying);
  StepSeconds(1);
  ASSERT_TRUE(powerup);
  EXPECT_EQ(powerup->slot(), SlotAt(1, 1));
  EXPECT_FALSE(powerup->destroying);
  EXPECT_FALSE(powerup->logic()->matching());
  EXPECT_EQ(session()->matching, 0);
  EXPECT_EQ(Drawing(), drawn) << "nothing around it was taken";

  SetOff(powerup.get());
  EXPECT_TRUE(powerup->destroying);
  driver.StepUntil([&] { return !powerup; }, 60 * 15);
  EXPECT_FALSE(powerup) << GetParam() << " never went off";
}

INSTANTIATE_TEST_SUITE_P(Powerups, BirthRule,
                         ::testing::Values("SimpleBomb", "CrossBomb", "ColorBomb", "RainbowHeart",
                                           "Ladybird"));

using MatchBirth = PowerupTest;

// The matching loop leaves a cross bomb on the chip that moved last; a hit in that same
// event does not set it off.
TEST_F(MatchBirth, APowerupMadeByAMatchSurvivesAHitOfTheSameEvent) {
  Board({"G B G B", "R R R R", "B G B G"});
  ChipAt(2, 1)->movementID = session()->GetMovementID();
  session()->MatchSolutions(session()->FindSolutions());
  Chip* made = ChipAt(2, 1);
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(made->chipType, "CrossBomb");
  EXPECT_EQ(made->id, 0) << "the match's colour";
  Ref<Chip> bomb = made;
  bomb->DestroyChip();
  StepSeconds(1);
  ASSERT_TRUE(bomb);
  EXPECT_FALSE(bomb->destroying);
  EXPECT_EQ(bomb->slot(), SlotAt(2, 1));
}

}  // namespace
