/*
 * These tests cover the small visual helpers: sine and spin motion, clip speed and offset, and
 * sorting layers. Each one attaches a helper to a fresh node, steps frames and compares the node's
 * transform or renderer with a computed value. The fixture stops game time, so movement seen here
 * comes from real time unless a test starts game time again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/clip_builder.h"
#include "platform/line_renderer.h"
#include "platform/particle_system.h"
#include "platform/sprite_renderer.h"
#include "platform/time.h"
#include "screens/animation_speed.h"
#include "screens/linear_animatior.h"
#include "screens/set_sorting_layer.h"
#include "support/engine_fixture.h"

namespace {

// Helpers run on real time: every test here stops game time first.
class AnimationHelpers : public EngineTest {
 protected:
  AnimationHelpers() { Time::SetTimeScale(0); }
};

TEST_F(AnimationHelpers, ABobbingNodeSwingsOneAmplitudeAboutItsStartWithTheGivenPeriod) {
  GameObject* leaf = Make("Leaf");
  leaf->transform().localPosition = {2, 3, 5};
  auto* bob = leaf->AddComponent<LinearAnimatior>();
  bob->posY = true;
  bob->posYampl = 0.1f;
  bob->posYfreq = 3.14f;
  float lowest = 10, highest = -10;
  std::vector<float> heights;
  // 240 frames cover about two full swings, since 2 * pi / 3.14 is close to 2 seconds, or 120
  // frames. The lowest and highest points therefore both get sampled.
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    heights.push_back(leaf->transform().localPosition.y);
    lowest = std::min(lowest, heights.back());
    highest = std::max(highest, heights.back());
  }
  EXPECT_NEAR(highest, 3.1f, 0.002f);
  EXPECT_NEAR(lowest, 2.9f, 0.002f);
  for (size_t i = 0; i + 120 < heights.size(); i += 17)
    EXPECT_NEAR(heights[i + 120], heights[i], 0.002f) << "a period of about two seconds";
  EXPECT_EQ(leaf->transform().localPosition.x, 2);
  EXPECT_EQ(leaf->transform().localPosition.z, 5) << "depth stays";
  EXPECT_EQ(Time::time(), 0);
}

TEST_F(AnimationHelpers, ASpinWithoutSwayTurnsByItsVelocityEachSecond) {
  GameObject* star = Make("Star");
  star->transform().localRotation = 30;
  auto* spin = star->AddComponent<LinearAnimatior>();
  spin->rotZ = true;
  spin->rotZvelocity = 90;
  Step();
  const float before = star->transform().localRotation;
  StepSeconds(1);
  EXPECT_NEAR(star->transform().localRotation - before, 90, 1e-3f);
  // The angle follows the real time since startup, not the time since the component was added:
  // start angle 30 plus 90 degrees for each second.
  EXPECT_NEAR(star->transform().localRotation, 30 + 90 * Time::realtimeSinceStartup(), 1e-3f);
}

TEST_F(AnimationHelpers, APulseMovesOnlyTheChosenAxesAboutTheirBases) {
  GameObject* heart = Make("Heart");
  heart->transform().localScale = {2, 3, 1};
  auto* pulse = heart->AddComponent<LinearAnimatior>();
  pulse->sizeX = true;
  pulse->sizeXampl = 0.5f;
  pulse->sizeXfreq = 1;
  StepSeconds(0.5f);
  // Read after the last step, this is the time the pulse used for its current frame, so the sine
  // can be recomputed exactly. The axes that were not switched on must keep their values.
  const float t = Time::realtimeSinceStartup();
  EXPECT_NEAR(heart->transform().localScale.x, 2 + std::sin(t) * 0.5f, 1e-5f);
  EXPECT_EQ(heart->transform().localScale.y, 3);
  EXPECT_EQ(heart->transform().localRotation, 0);
}

class ClipSpeed : public AnimationHelpers {
 protected:
  // A node whose default clip moves it from x 0 to x 4 over 4 seconds.
  AnimationSpeed* MakeNode(float offset, float speed, bool realTime) {
    // The node is created inactive so that the clip, offset and speed are all in place before
    // activation starts the components.
    GameObject* node = Make("Cloud", nullptr, false);
    anim = node->AddComponent<Animation>();
    anim->AddClip(
        ClipBuilder("Drift").Curve(AnimatedProperty::PositionX, {{0, 0}, {4, 4}}).Build());
    anim->playAutomatically = true;
    auto* s = node->AddComponent<AnimationSpeed>();
    s->offset = offset;
    s->speed = speed;
    s->realTimeScale = realTime;
    node->SetActive(true);
    return s;
  }
  float X() { return anim->gameObject()->transform().localPosition.x; }
  Animation* anim = nullptr;
};

TEST_F(ClipSpeed, AnOffsetOfAHalfStartsTheClipHalfWayThrough) {
  MakeNode(0.5f, 1, true);
  Step();
  // Half of the 4-second clip is 2 seconds, which puts x at 2. The tolerance leaves room for the
  // frame that has already run.
  EXPECT_NEAR(X(), 2, 0.02f);
  EXPECT_EQ(anim->GetState("Drift")->speed, 1);
}

TEST_F(ClipSpeed, OnRealTimeTheClipRunsWhileGameTimeIsStoppedAtOneSecondPerSecond) {
  MakeNode(0, 2, true);
  Step();
  // The position is taken after the first frame, so the later difference measures only the second
  // that follows.
  const float start = X();
  StepSeconds(1);
  EXPECT_NEAR(X() - start, 1, 0.02f) << "the speed factor does not apply on real time";
  EXPECT_EQ(anim->GetState("Drift")->speed, 2);
}

TEST_F(ClipSpeed, OnGameTimeTheClipRunsAtItsSpeedAndStopsWithGameTime) {
  MakeNode(0, 2, false);
  // This undoes the stop made by the fixture; on game time the clip would otherwise not move.
  Time::SetTimeScale(1);
  Step();
  const float start = X();
  StepSeconds(1);
  // One second at speed 2 covers two seconds of the clip, and so two units of x.
  EXPECT_NEAR(X() - start, 2, 0.05f);
  Time::SetTimeScale(0);
  const float paused = X();
  StepSeconds(1);
  EXPECT_EQ(X(), paused);
}

TEST_F(AnimationHelpers, SortingLayerGoesToTheRendererOfTheChosenKind) {
  struct Case {
    SetSortingLayer::SortingLayerType type;
    const char* expectedOn;
  };
  for (Case c : {Case{SetSortingLayer::SortingLayerType::Mesh, "sprite"},
                 Case{SetSortingLayer::SortingLayerType::Particle, "particles"},
                 Case{SetSortingLayer::SortingLayerType::Trail, "trail"}}) {
    SCOPED_TRACE(c.expectedOn);
    GameObject* node = Make("Effect");
    // The order must match the numeric values of SortingLayerType, because the loop below compares
    // the index with the enum: 0 for Mesh, served by the sprite renderer, 1 for Particle and 2 for
    // Trail. With all three on one node, a setter that picked the wrong renderer would show.
    Renderer* targets[] = {node->AddComponent<SpriteRenderer>(),
                           node->AddComponent<ParticleSystem>(),
                           node->AddComponent<LineRenderer>()};
    auto* setter = node->AddComponent<SetSortingLayer>();
    setter->type = c.type;
    setter->sortingLayerName = "Effects";
    setter->sortingOrder = 7;
    Step();
    for (int i = 0; i < 3; ++i) {
      bool chosen = i == static_cast<int>(c.type);
      EXPECT_EQ(targets[i]->sortingLayerName, chosen ? "Effects" : "Default") << i;
      EXPECT_EQ(targets[i]->sortingOrder, chosen ? 7 : 0) << i;
    }
  }
}

TEST_F(AnimationHelpers, ASortingLayerWithoutItsRendererIsReported) {
  auto* setter = Make("Glow")->AddComponent<SetSortingLayer>();
  // The node has no renderer at all, so the setter must log the node's name instead of failing
  // silently.
  setter->type = SetSortingLayer::SortingLayerType::Particle;
  Step();
  EXPECT_TRUE(driver.Logged("\"Glow\" finds no renderer"));
}

}  // namespace
