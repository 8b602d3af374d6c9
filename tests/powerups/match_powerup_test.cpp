#include <gtest/gtest.h>

#include "board/slot.h"
#include "chips/chip.h"
#include "obstacles/branch.h"
#include "platform/scene.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

using MatchPowerup = PowerupTest;

// The power-up of a match goes on a chip the match destroys: the last-moved chip here is
// shielded by a branch and stays, so the bomb takes the next one's cell, and no chip is
// left behind without a cell.
TEST_F(MatchPowerup, GoesOnAChipTheMatchDestroys) {
  Board({"G B G B", "R R R R"});
  AddObstacle<Branch>(3, 0, "Branch");
  ChipAt(1, 0)->movementID = session()->GetMovementID();
  ChipAt(3, 0)->movementID = session()->GetMovementID();
  Ref<Chip> shielded = ChipAt(3, 0);
  session()->MatchSolutions(session()->FindSolutions());
  ASSERT_NE(ChipAt(1, 0), nullptr);
  EXPECT_EQ(ChipAt(1, 0)->chipType, "CrossBomb");
  EXPECT_EQ(ChipAt(3, 0), shielded.get());
  EXPECT_TRUE(Settle());
  for (const Chip* chip : scene().FindObjectsOfType<Chip>())
    EXPECT_NE(chip->slot(), nullptr) << chip->gameObject()->name << " was left without a cell";
  ASSERT_TRUE(shielded);
  EXPECT_FALSE(shielded->destroying);
}

}  // namespace
