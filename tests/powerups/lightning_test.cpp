/*
 * Checks how a bolt is drawn between two chips, how it ends once one of them is gone, and where
 * spark effects hang until they are spent. Each test builds a one-row board, creates the object,
 * steps frames and reads its state directly. Ref handles turn false when their object is
 * destroyed, which is how the tests see an effect go.
 */
#include "powerups/lightning.h"

#include <gtest/gtest.h>

#include <cmath>

#include "board/content_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "platform/line_renderer.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "powerups/particle_effect.h"
#include "support/powerup_fixture.h"

namespace {

using Bolt = PowerupTest;

// The first argument of CreateLightning is the number of inner points, so 0 leaves a line of just
// its two ends.
TEST_F(Bolt, WithoutBendsIsAStraightLineBetweenItsEnds) {
  Board({"R G B"});
  GameObject* from = ChipAt(0, 0)->gameObject();
  GameObject* to = ChipAt(2, 0)->gameObject();
  Lightning* bolt = Lightning::CreateLightning(0, from, to, Chip::colors[2]);
  Step(3);
  LineRenderer* line = bolt->line.get();
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(0), from->transform().position());
  EXPECT_EQ(line->GetPosition(1), to->transform().position());
  EXPECT_EQ(line->endColor.r, Chip::colors[2].r);
  EXPECT_EQ(bolt->gameObject()->parent(), Slot::folder.get()) << "bolts go with the board";
}

// Inner points jump around the straight line by at most a tenth of its length.
TEST_F(Bolt, JittersWithinATenthOfItsLength) {
  Board({"R G B Y P"});
  Lightning* bolt =
      Lightning::CreateLightning(3, ChipAt(0, 0)->gameObject(), ChipAt(4, 0)->gameObject(), {});
  Step();
  const Vector3 a = bolt->a, b = bolt->b;
  // The tiny addition absorbs float rounding at the edge of the range. The limit holds for x and y
  // separately, not for the length of the offset.
  const float limit = bolt->distance * 0.1f + 1e-5f;
  Vector3 first = bolt->line->GetPosition(1);
  bool moved = false;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    ASSERT_EQ(bolt->line->positionCount(), 5);
    for (int i = 1; i <= 3; ++i) {
      // Three inner points cut the bolt into four equal parts, so points 1, 2 and 3 are measured
      // from 0.25, 0.5 and 0.75 of the way.
      const Vector3 offset = bolt->line->GetPosition(i) - Vector3::Lerp(a, b, i / 4.f);
      EXPECT_LE(std::fabs(offset.x), limit);
      EXPECT_LE(std::fabs(offset.y), limit);
    }
    // An offset chosen once and kept would pass the limits above, so at least one later frame must
    // differ from the first.
    moved = moved || !(bolt->line->GetPosition(1) == first);
  }
  EXPECT_TRUE(moved) << "the bolt never jittered";
}

// Once an end is gone the bolt stays where it was and fades out, once.
TEST_F(Bolt, FreezesAndFadesOnceItsEndIsGone) {
  Board({"R G B"});
  GameObject* from = ChipAt(0, 0)->gameObject();
  Ref<Lightning> bolt =
      Lightning::CreateLightning(0, from, ChipAt(2, 0)->gameObject(), Chip::colors[0]);
  Step(10);
  const Vector3 start = bolt->a;
  const Vector3 end = bolt->b;
  scene().Destroy(ChipAt(2, 0)->gameObject());
  Step();
  // The surviving end is moved away: a bolt still following it would shift its first point off the
  // saved start.
  from->transform().SetPosition({5, 5, 0});
  // Starts above full opacity so the first comparison passes; from then on alpha may only stay
  // level or drop.
  float alpha = 2;
  int frames = 0;
  while (bolt && frames < 120) {
    Step();
    ++frames;
    // The step may have destroyed the bolt, and its fields can't be read after that.
    if (!bolt) break;
    EXPECT_TRUE(bolt->destroing);
    EXPECT_EQ(bolt->line->GetPosition(0), start) << "the ends froze where they were";
    EXPECT_EQ(bolt->line->GetPosition(1), end);
    EXPECT_LE(bolt->line->startColor.a, alpha) << "the fade started over";
    alpha = bolt->line->startColor.a;
  }
  EXPECT_FALSE(bolt) << "the bolt never went";
  EXPECT_LT(frames, 30);
}

using Sparks = PowerupTest;

// An effect made on its own hangs under the board; one made with a parent keeps it.
// Either goes once its particles have died out.
TEST_F(Sparks, HangUnderTheBoardAndGoWhenSpent) {
  Board({"R G"});
  GameObject* free = managers.content->GetItem("BombSparks", {1, 1, 0});
  GameObject* held = managers.content->GetItem("BombSparks");
  held->SetParent(SlotAt(1, 0)->gameObject());
  Ref<GameObject> a = free, b = held;
  Step();
  EXPECT_EQ(free->parent(), Slot::folder.get());
  EXPECT_EQ(held->parent(), SlotAt(1, 0)->gameObject());
  EXPECT_EQ(free->transform().position(), (Vector3{1, 1, 0}));
  EXPECT_GT(free->GetComponent<ParticleSystem>()->particleCount(), 0);
  const ParticleSystem& ps = *free->GetComponent<ParticleSystem>();
  // The last particle can live until the duration plus the longest lifetime. With 1 s and 0.5 s,
  // the effects must still exist near 1.4 s and be gone near 1.6 s.
  StepSeconds(ps.duration + ps.startLifetime.max - 0.1f);
  EXPECT_TRUE(a && b);
  StepSeconds(0.2f);
  EXPECT_FALSE(a || b);
}

}  // namespace
