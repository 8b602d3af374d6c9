#include "powerups/ladybird.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "core/level_profile.h"
#include "obstacles/block.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

class LadybirdTest : public PowerupTest {
 protected:
  // Sets ladybirds off together and steps until each has chosen a cell.
  std::vector<Ref<Ladybird>> Release(std::vector<Chip*> chips) {
    std::vector<Ref<Ladybird>> birds;
    session()->EventCounter();
    for (Chip* c : chips) {
      birds.push_back(c->GetComponent<Ladybird>());
      c->DestroyChip();
    }
    driver.StepUntil([&] {
      for (auto& b : birds)
        if (!b || !b->target) return false;
      return true;
    });
    return birds;
  }
};

const std::vector<std::string> kBoard{"R G B R G", "G B R G B", "B R . B R", "R G B R G",
                                      "G B R G B"};

// The shared list of aimed-at cells keeps two ladybirds apart, even when one cell is
// worth more than any other.
TEST_F(LadybirdTest, TwoReleasedTogetherPickDifferentCells) {
  Board(kBoard);
  Put(4, 4, "SimpleBomb");  // by far the most valuable cell
  auto birds = Release({Put(0, 0, "Ladybird"), Put(1, 0, "Ladybird")});
  ASSERT_TRUE(birds[0] && birds[1]);
  ASSERT_TRUE(birds[0]->target && birds[1]->target);
  EXPECT_NE(birds[0]->target, birds[1]->target);
  EXPECT_TRUE(birds[0]->target == SlotAt(4, 4) || birds[1]->target == SlotAt(4, 4));
  EXPECT_EQ(Ladybird::targetStack.size(), 2u);
}

// Under the block goal each picks among all blocks, so both may take the only one.
TEST_F(LadybirdTest, UnderTheBlockGoalBothMayTakeTheSameBlock) {
  Board(kBoard);
  LevelProfile::main->target = FieldTarget::Block;
  Block* block = AddObstacle<Block>(2, 2, "Block");
  block->SetLevel(5);
  auto birds = Release({Put(0, 0, "Ladybird"), Put(1, 0, "Ladybird")});
  ASSERT_TRUE(birds[0] && birds[1]);
  EXPECT_EQ(birds[0]->target, SlotAt(2, 2));
  EXPECT_EQ(birds[1]->target, SlotAt(2, 2));
  driver.StepUntil([&] { return !birds[0] && !birds[1]; }, 60 * 20);
  EXPECT_FALSE(birds[0] || birds[1]) << "they never landed";
  EXPECT_EQ(block->level, 3) << "each landing is a hit of its own event";
  EXPECT_TRUE(Ladybird::targetStack.empty());
}

// With no block left the block goal falls back to any cell that holds a chip.
TEST_F(LadybirdTest, UnderTheBlockGoalWithoutBlocksAnyChipWillDo) {
  Board({". . .", ". . .", "R . G"});
  LevelProfile::main->target = FieldTarget::Block;
  auto birds = Release({Put(0, 0, "Ladybird")});
  ASSERT_TRUE(birds[0]);
  EXPECT_EQ(birds[0]->target, SlotAt(2, 0));
}

// After every event the ladybird drops its cell and, once nothing falls, aims again;
// while chips fall it has no target and keeps flying.
TEST_F(LadybirdTest, ReAimsAfterEachEventOnceNothingFalls) {
  Board(kBoard);
  auto birds = Release({Put(0, 0, "Ladybird")});
  Ref<Ladybird> bird = birds[0];
  ASSERT_TRUE(bird && bird->target);
  Chip* falling = ChipAt(4, 0);
  falling->SetGravity(true);
  session()->EventCounter();
  Step();
  EXPECT_FALSE(bird->target);
  const Vector3 from = bird->transform().position();
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    ASSERT_TRUE(bird);
    EXPECT_FALSE(bird->target) << "aimed while chips fall, frame " << frame;
  }
  EXPECT_GT(Vector3::Distance(bird->transform().position(), from), 0.1f) << "it stopped flying";
  falling->SetGravity(false);
  Step();
  EXPECT_TRUE(bird->target);
  EXPECT_EQ(Ladybird::targetStack.size(), 1u);
}

// On a board without a single chip there is nothing to aim at: the ladybird circles
// until a chip appears, then crushes it.
TEST_F(LadybirdTest, CirclesUntilAChipAppearsThenCrushesIt) {
  Board({". . . . .", ". . . . .", ". . R . .", ". . . . .", ". . . . ."});
  Chip* made = Put(2, 2, "Ladybird");
  Ref<Ladybird> bird = made->GetComponent<Ladybird>();
  SetOff(made);
  StepSeconds(2);
  ASSERT_TRUE(bird);
  EXPECT_FALSE(bird->target);
  EXPECT_EQ(bird->FindTarget(), nullptr);
  Chip* chip = fields()->GetNewSimpleChip(0, 4, SlotAt(0, 4)->transform().position(), 1);
  Rest(chip);
  Ref<Chip> prey = chip;
  const int score = session()->score;
  EXPECT_TRUE(driver.StepUntil([&] { return !bird; }, 60 * 20)) << "it never landed";
  EXPECT_TRUE(!prey || prey->destroying);
  EXPECT_EQ(session()->score - score, 100) << "a ladybird's hit is worth ten units";
}

// Play goes on while a ladybird flies, but the board is not at rest until it
// lands: a shuffle or the end of the level started under it would freeze falls.
TEST_F(LadybirdTest, TheBoardIsNotAtRestWhileItFlies) {
  Board(kBoard);
  Chip* made = Put(2, 2, "Ladybird");
  Ref<Ladybird> bird = made->GetComponent<Ladybird>();
  SetOff(made);
  int framesInFlight = 0;
  while (bird && framesInFlight < 60 * 20) {
    Step();
    if (!bird || bird->chip->slot()) continue;
    ++framesInFlight;
    if (session()->matching == 0 && session()->gravity == 0) {
      ASSERT_FALSE(session()->CanIWait()) << "at rest while it flies, frame " << framesInFlight;
    }
  }
  EXPECT_GT(framesInFlight, 10);
  EXPECT_FALSE(bird) << "it never landed";
  EXPECT_TRUE(driver.StepUntil([&] { return session()->CanIWait(); }, 600));
  EXPECT_EQ(session()->flying, 0);
}

}  // namespace
