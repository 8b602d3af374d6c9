/*
 * Checks jelly, which lies under a chip and loses one layer for each hit on its cell. Unlike a
 * block it has no limit of one hit per event, so a match and a blast in the same step take two
 * layers. The last hit only marks the jelly as destroying; it stays in its slot until its
 * animation ends. One jelly, Jelly::main, is shared by all and must be replaced when it goes.
 */
#include <gtest/gtest.h>

#include "screens/animation_speed.h"
#include "support/obstacle_board.h"

namespace {

using Jellies = ObstacleBoard;

TEST_F(Jellies, AMatchTakesOneLayerAndABlastInTheSameStepTheNext) {
  Obstacles({"R R R",  //
             "G B G"},
            {"0 0 0",  //
             "0 0 0"},
            {"0 2 0",  //
             "0 0 1"});
  Jelly* jelly = SlotAt(1, 1)->GetJelly();
  ASSERT_NE(jelly, nullptr);
  EXPECT_EQ(jelly->gameObject()->name, "Jelly_1x1");
  EXPECT_EQ(jelly->level, 2);
  EXPECT_EQ(jelly->sr->sprite, "jelly_2");
  EXPECT_EQ(SlotAt(2, 0)->GetJelly()->level, 1) << "code 1 is the single-layer jelly";
  Match();
  EXPECT_EQ(jelly->level, 1);
  EXPECT_EQ(jelly->sr->sprite, "jelly_1");
  EXPECT_EQ(Played("JellyrHit"), 1);
  EXPECT_TRUE(jelly->anim->IsPlaying("JellyCrush"));
  fields()->JellyCrush(1, 1);  // a blast reaching the cell in the same step
  EXPECT_TRUE(jelly->destroying);
  EXPECT_EQ(Played("JellyCrush"), 1);
  // The slot keeps its jelly while it disappears, so the cell still weighs 100 here and drops to 0
  // once the object has gone.
  EXPECT_EQ(Jelly::GetPotention(SlotAt(1, 1)), 100) << "a disappearing jelly still counts";
  EXPECT_EQ(Jelly::GetPotention(SlotAt(0, 1)), 0);
  ASSERT_TRUE(driver.StepUntil([&] { return !SlotAt(1, 1)->GetJelly(); }, 120));
  EXPECT_EQ(scene().Find("Jelly_1x1"), nullptr);
  EXPECT_EQ(Jelly::GetPotention(SlotAt(1, 1)), 0);
  // The jelly left over is the one at (2, 0), which no hit reached.
  EXPECT_EQ(Count<Jelly>(), 1);
}

TEST_F(Jellies, ALastLayerHitTwiceInAFrameCrushesOnce) {
  Obstacles({"G"}, {"0"}, {"1"});
  Jelly* jelly = SlotAt(0, 0)->GetJelly();
  fields()->JellyCrush(0, 0);
  // The second hit finds the jelly already destroying and must not start a second sound or effect.
  fields()->JellyCrush(0, 0);
  EXPECT_TRUE(jelly->destroying);
  EXPECT_TRUE(Jelly::need_to_update_potentials);
  EXPECT_EQ(Played("JellyCrush"), 1);
  EXPECT_EQ(Named("JellyCrushEffect"), 1);
  EXPECT_TRUE(jelly->anim->IsPlaying("BlockDestroy"));
  fields()->JellyCrush(-1, 0);
  fields()->JellyCrush(5, 5);
  EXPECT_EQ(Played("JellyCrush"), 1) << "cells off the board hit nothing";
}

TEST_F(Jellies, NeighboursWobbleOutOfStepAndOneRunsThePotentials) {
  Obstacles({"G B"}, {"0 0"}, {"1 1"});
  std::vector<AnimationSpeed*> idle;
  for (int x : {0, 1})
    idle.push_back(
        SlotAt(x, 0)->GetJelly()->gameObject()->GetComponentInChildren<AnimationSpeed>());
  for (AnimationSpeed* wobble : idle) {
    ASSERT_NE(wobble, nullptr);
    EXPECT_GE(wobble->speed, 0.4f);
    EXPECT_LE(wobble->speed, 0.8f);
    EXPECT_GE(wobble->offset, 0.f);
    EXPECT_LE(wobble->offset, 1.f);
  }
  // With equal offsets the two neighbours would start their wobble at the same point.
  EXPECT_NE(idle[0]->offset, idle[1]->offset);

  Step();
  Jelly* first = Jelly::main.get();
  ASSERT_NE(first, nullptr);
  // The jelly in charge is the one removed, since taking away the other would not show that the
  // role passes on.
  first->JellyCrush();
  ASSERT_TRUE(driver.StepUntil([&] { return Count<Jelly>() == 1; }, 120));
  Step();
  EXPECT_NE(Jelly::main.get(), nullptr) << "the other jelly takes over";
  EXPECT_EQ(Jelly::main.get(), scene().FindObjectsOfType<Jelly>().front());
}

}  // namespace
