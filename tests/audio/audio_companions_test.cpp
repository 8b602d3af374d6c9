/*
 * Checks two components that animation clips reach through events naming a method and a text
 * argument. AudioEvent turns SoundShot into a sound request, and ChipAnimationEvent turns
 * PlayAnimation into a cross-fade to another clip. Both tests play a clip and step time to either
 * side of its events.
 */
#include <gtest/gtest.h>

#include "audio/audio_event.h"
#include "audio/chip_animation_event.h"
#include "audio_fixture.h"
#include "platform/clip_builder.h"

namespace {

using Companions = AudioTest;

TEST_F(Companions, AClipCallsSoundShotAtItsFrameAndOnlyThatCallPlaysASound) {
  Create();
  GameObject* chip = Make("Chip_Red");
  auto* anim = chip->AddComponent<Animation>();
  anim->updateMode = Animation::UpdateMode::RealTime;
  chip->AddComponent<AudioEvent>();
  anim->AddClip(ClipBuilder("Minimizing")
                    .Scale({{0, 1}, {0.5f, 0}})
                    .Event(0.2f, "SoundShot", "ChipCrush")
                    .Event(0.3f, "SoundShotX", "ChipCrush")
                    .Build());
  Step();
  anim->Play("Minimizing");
  // 0.15 s is before the event at 0.2 s and the next step reaches 0.25 s, just past it. The last
  // one passes 0.3 s, where SoundShotX must add nothing.
  StepSeconds(0.15f);
  EXPECT_EQ(EffectsPlayed(), 0);
  StepSeconds(0.1f);
  EXPECT_EQ(EffectsPlayed(), 1);
  StepSeconds(0.5f);
  EXPECT_EQ(EffectsPlayed(), 1);
}

TEST_F(Companions, AChipClipHandsOverToTheNamedClipWithAShortCrossFade) {
  GameObject* chip = Make("Chip_Blue");
  auto* anim = chip->AddComponent<Animation>();
  anim->updateMode = Animation::UpdateMode::RealTime;
  chip->AddComponent<ChipAnimationEvent>();
  anim->AddClip(ClipBuilder("Landing")
                    .Curve(AnimatedProperty::PositionY, {{0, 0}, {1, 0}})
                    .Event(0.1f, "PlayAnimation", "Idle")
                    .Build());
  // Idle holds y at 1 and Landing holds it at 0, so the final y shows which clip is in control.
  anim->AddClip(ClipBuilder("Idle").Curve(AnimatedProperty::PositionY, {{0, 1}, {1, 1}}).Build());
  Step();
  anim->Play("Landing");
  StepSeconds(0.15f);
  EXPECT_TRUE(anim->IsPlaying("Idle"));
  EXPECT_TRUE(anim->IsPlaying("Landing")) << "the old clip fades out, it does not cut";
  // Landing is 1 s long, so at about 0.4 s only the finished cross-fade can have stopped it.
  StepSeconds(0.25f);
  EXPECT_FALSE(anim->IsPlaying("Landing"));
  EXPECT_FLOAT_EQ(chip->transform().localPosition.y, 1);
}

}  // namespace
