/*
 * Checks that the codes in a level drawing become the right obstacles and jellies, and that crush
 * effects remove themselves. The fixture builds a board from rows of chips, obstacle codes and
 * jelly codes, and the test then looks objects up by cell. The effect tests take an item from the
 * content manager, run frames and count what is left under its name.
 */
#include <gtest/gtest.h>

#include "board/content_assistant.h"
#include "platform/particle_system.h"
#include "support/obstacle_board.h"

namespace {

using ObstacleTemplates = ObstacleBoard;

TEST_F(ObstacleTemplates, ALevelsCodesBuildTheirObstaclesAndJellies) {
  // Rows are drawn from the top: the obstacle codes land at y = 1 and the jelly codes at y = 0, so
  // code 3 becomes the block at (2, 1).
  Obstacles({". . . . G",  //
             "G B R Y P"},
            {"1 2 3 4 5",  //
             "0 0 0 0 0"},
            {"0 0 0 0 0",  //
             "1 2 3 0 0"});
  for (int code = 1; code <= 3; ++code) {
    Block* block = At<Block>(code - 1, 1);
    ASSERT_NE(block, nullptr) << code;
    EXPECT_EQ(block->level, code);
    EXPECT_EQ(block->sr->sprite, "block_" + std::to_string(code));
    EXPECT_EQ(block->gameObject()->name, "Block_" + std::to_string(code - 1) + "x1");
    EXPECT_EQ(block->gameObject()->parent(), SlotAt(code - 1, 1)->gameObject());
  }
  EXPECT_EQ(At<Weed>(3, 1)->gameObject()->name, "Weed_3x1");
  EXPECT_EQ(Weed::all.size(), 1u);
  EXPECT_NE(At<Branch>(4, 1), nullptr);
  EXPECT_NE(ChipAt(4, 1), nullptr);
  EXPECT_EQ(Count<Block>(), 3) << "weeds and branches are not blocks";
  // Jelly thicker than two layers is the two-layer jelly.
  const int layers[] = {1, 2, 2};
  for (int x = 0; x < 3; ++x) EXPECT_EQ(SlotAt(x, 0)->GetJelly()->level, layers[x]) << x;
}

class CrushEffects : public ObstacleBoard, public ::testing::WithParamInterface<const char*> {};

TEST_P(CrushEffects, BurstAndGoWithinASecond) {
  GameObject* effect = managers.content->GetItem(GetParam(), {1, 2, 0});
  ParticleSystem* particles = effect->GetComponent<ParticleSystem>();
  ASSERT_NE(particles, nullptr);
  // Two frames pass first, so that the effect has emitted by the time it is inspected.
  Step(2);
  EXPECT_FALSE(particles->particles().empty());
  StepSeconds(1.1f);
  EXPECT_EQ(Named(GetParam()), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, CrushEffects,
                         ::testing::Values("BlockCrushEffect", "BranchCrush", "WeedCrushEffect",
                                           "JellyCrushEffect"));

}  // namespace
