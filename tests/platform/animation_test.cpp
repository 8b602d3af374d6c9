#include "platform/animation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/animation_event_receiver.h"
#include "platform/clip_builder.h"
#include "platform/time.h"
#include "platform/tintable.h"
#include "support/engine_fixture.h"

namespace {

// A coloured thing the way a sprite renderer is one.
class FakeSprite : public Component, public Tintable {
 public:
  explicit FakeSprite(Color c) : color_(c) {}
  Color color() const override { return color_; }
  void SetColor(Color c) override { color_ = c; }

 private:
  Color color_;
};

// Answers clip calls by writing them down.
class CallLog : public Component, public AnimationEventReceiver {
 public:
  bool OnAnimationEvent(std::string_view function, std::string_view argument) override {
    // Joins function and argument in one string, such as "SoundShot(ChipCrush)", so a test can
    // compare a whole call at once.
    calls.push_back(std::string(function) + "(" + std::string(argument) + ")");
    return true;
  }
  std::vector<std::string> calls;
};

// Adds nothing to Component; it exists so that a test has something to start a routine on.
class Host : public Component {};

// x runs from 0 to 1 in half a second.
std::shared_ptr<const AnimationClip> Slide(std::string name = "Slide",
                                           WrapMode mode = WrapMode::Once) {
  // No length is given, so the last key makes the clip 0.5 long, and x equals twice the clip time.
  return ClipBuilder(std::move(name))
      .Curve(AnimatedProperty::PositionX, {{0, 0}, {0.5f, 1}})
      .Wrap(mode)
      .Build();
}

// Holds x at `x` for a second.
std::shared_ptr<const AnimationClip> HoldX(std::string name, float x) {
  // Two equal keys are needed to give the clip a length of 1; looping keeps it playing until
  // something stops it.
  return ClipBuilder(std::move(name))
      .Curve(AnimatedProperty::PositionX, {{0, x}, {1, x}})
      .Wrap(WrapMode::Loop)
      .Build();
}

class AnimationPlayer : public EngineTest {
 protected:
  // The caller still has to start the clip: adding it does not make it play.
  Animation* Player(GameObject* object, std::shared_ptr<const AnimationClip> clip) {
    auto* anim = object->AddComponent<Animation>();
    anim->AddClip(std::move(clip));
    return anim;
  }
};

TEST_F(AnimationPlayer, OnceClipShowsItsLastPoseThenStopsAndRewinds) {
  GameObject* chip = Make("Chip");
  Animation* anim = Player(chip, Slide());
  ASSERT_TRUE(anim->Play("Slide"));
  StepSeconds(0.25f);
  EXPECT_NEAR(chip->transform().localPosition.x, 0.5f, 0.02f);
  EXPECT_TRUE(anim->IsPlaying("Slide"));
  // Playing a clip that already plays does not restart it.
  anim->Play("Slide");
  // 0.25 + 0.3 runs past the end at 0.5. Had the second Play() restarted the clip, it would be at
  // 0.3 now, with x at 0.6 and the clip still playing.
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(chip->transform().localPosition.x, 1);
  EXPECT_FALSE(anim->isPlaying());
  // Rewinding touches the time alone; the object keeps the last pose, x = 1.
  EXPECT_FLOAT_EQ(anim->GetState("Slide")->time, 0);
  EXPECT_FALSE(anim->Play("NoSuchClip"));
}

struct WrapPlayCase {
  WrapMode mode;
  float seconds;
  float x;
  bool playing;
};

// With a clip of 0.5, time 0.75 lies at 0.25 for both Loop and PingPong, so x is 0.5 in either
// mode. Time 0.6 tells them apart: PingPong is on its way back at 0.4 and shows 0.8, where Loop
// would show 0.2. ClampForever holds the last pose like Once but still counts as playing.
TEST_F(AnimationPlayer, WrapModesDecideThePoseAndWhetherTheClipGoesOn) {
  for (WrapPlayCase c : std::vector<WrapPlayCase>{{WrapMode::Once, 0.75f, 1, false},
                                                  {WrapMode::Loop, 0.75f, 0.5f, true},
                                                  {WrapMode::PingPong, 0.75f, 0.5f, true},
                                                  {WrapMode::PingPong, 0.6f, 0.8f, true},
                                                  {WrapMode::ClampForever, 2, 1, true}}) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode));
    GameObject* chip = Make("Chip");
    Animation* anim = Player(chip, Slide("Slide", c.mode));
    anim->Play("Slide");
    StepSeconds(c.seconds);
    EXPECT_NEAR(chip->transform().localPosition.x, c.x, 0.04f);
    EXPECT_EQ(anim->isPlaying(), c.playing);
  }
}

TEST_F(AnimationPlayer, LoopingTimeKeepsGrowingSoItCanBeTakenModuloTheLength) {
  Animation* anim = Player(Make("Chip"), Slide("Flashing", WrapMode::Loop));
  anim->Play("Flashing");
  StepSeconds(1.1f);
  AnimationState* state = anim->GetState("Flashing");
  EXPECT_NEAR(state->time, 1.1f, 0.02f);
  // 1.1 is two full rounds of 0.5 and a remainder of 0.1. The state's time is the played time, not
  // the wrapped one.
  EXPECT_NEAR(std::fmod(state->time, state->length()), 0.1f, 0.02f);
}

TEST_F(AnimationPlayer, TracksReachNamedChildrenAndSkipMissingOnes) {
  GameObject* panel = Make("Panel");
  GameObject* body = Make("Body", panel);
  GameObject* glow = Make("Glow", body);
  auto* anim = panel->AddComponent<Animation>();
  // Paths are relative to the player's object, with a slash between the levels. The track for the
  // missing child carries the value 5, which would show up if it were applied to some other
  // object.
  anim->AddClip(ClipBuilder("Show")
                    .Curve("Body/Glow", AnimatedProperty::PositionY, {{0, 0}, {0.5f, 2}})
                    .Curve("Body/Missing", AnimatedProperty::PositionY, {{0, 5}, {0.5f, 5}})
                    .Curve("Body", AnimatedProperty::Rotation, {{0, 0}, {0.5f, 90}})
                    .Build());
  anim->Play("Show");
  StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(glow->transform().localPosition.y, 2);
  EXPECT_FLOAT_EQ(body->transform().localRotation, 90);
  EXPECT_FLOAT_EQ(body->transform().localPosition.y, 0);
  // The panel stays as it was: a track whose target is not found does not fall back on the
  // player's own object.
  EXPECT_FLOAT_EQ(panel->transform().localPosition.y, 0);
  EXPECT_FLOAT_EQ(panel->transform().localRotation, 0);
}

TEST_F(AnimationPlayer, ColourTracksDriveEveryTintableOfTheTargetAndOnlyTheirChannel) {
  GameObject* bubble = Make("Bubble");
  GameObject* text = Make("Text", bubble);
  auto* front = text->AddComponent<FakeSprite>(Color{0.2f, 0.3f, 0.4f, 1});
  auto* shadow = text->AddComponent<FakeSprite>(Color{0, 0, 0, 1});
  auto* anim = bubble->AddComponent<Animation>();
  anim->AddClip(
      ClipBuilder("Fade").Curve("Text", AnimatedProperty::ColorA, {{0, 1}, {0.5f, 0}}).Build());
  anim->Play("Fade");
  StepSeconds(0.25f);
  EXPECT_NEAR(front->color().a, 0.5f, 0.04f);
  // Both sprites get the same sampled value, so the comparison between them can be exact although
  // the value itself is just near 0.5.
  EXPECT_FLOAT_EQ(front->color().a, shadow->color().a);
  StepSeconds(0.3f);
  // Red, green and blue keep their starting values, because the clip has a track for alpha alone.
  EXPECT_EQ(front->color(), (Color{0.2f, 0.3f, 0.4f, 0}));
  EXPECT_EQ(shadow->color(), (Color{0, 0, 0, 0}));
}

TEST_F(AnimationPlayer, ColourTracksFollowTintsAddedAndDestroyedWhileTheClipPlays) {
  GameObject* bubble = Make("Bubble");
  GameObject* text = Make("Text", bubble);
  auto* front = text->AddComponent<FakeSprite>(Color{1, 1, 1, 1});
  auto* anim = bubble->AddComponent<Animation>();
  anim->AddClip(ClipBuilder("Fade")
                    .Curve("Text", AnimatedProperty::ColorA, {{0, 1}, {1, 0}})
                    .Curve(AnimatedProperty::ColorR, {{0, 1}, {1, 0}})
                    .Build());
  // Added after the clip but before Play(), so the second track has a tint on the player's own
  // object to drive.
  auto* own = bubble->AddComponent<FakeSprite>(Color{1, 1, 1, 1});
  anim->Play("Fade");
  StepSeconds(0.2f);
  auto* late = text->AddComponent<FakeSprite>(Color{0, 0, 0, 1});
  auto* ownLate = bubble->AddComponent<FakeSprite>(Color{1, 1, 1, 1});
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(late->color().a, front->color().a) << "a tint added after the clip began";
  EXPECT_FLOAT_EQ(ownLate->color().r, own->color().r);
  // After 0.4 of the second the alpha has fallen to about 0.6.
  EXPECT_LT(front->color().a, 0.7f);
  // The clip goes on posing the tints left, none of them the one destroyed.
  scene().Destroy(late);
  // Lets the destruction take effect before the reference alpha is read, so the fall measured next
  // happens without the destroyed tint.
  Step();
  float alphaWhenDestroyed = front->color().a;
  StepSeconds(0.2f);
  EXPECT_LT(front->color().a, alphaWhenDestroyed);
  // Posing a clip by hand after a tint went still reaches the others.
  AnimationState* fade = anim->GetState("Fade");
  anim->Stop();
  fade->time = 0.5f;
  // Sample() poses the clips that are switched on, so the state is enabled for this one call and
  // then switched off again. At 0.5 of a clip of length 1 both tracks stand at 0.5.
  fade->SetEnabled(true);
  anim->Sample();
  fade->SetEnabled(false);
  EXPECT_FLOAT_EQ(front->color().a, 0.5f);
  EXPECT_FLOAT_EQ(own->color().r, 0.5f);
  EXPECT_FLOAT_EQ(ownLate->color().r, 0.5f);
}

TEST_F(AnimationPlayer, IsPlayingFollowsEveryWayAClipIsSwitched) {
  GameObject* chip = Make("Chip");
  auto* anim = chip->AddComponent<Animation>();
  anim->AddClip(HoldX("Idle", 0));
  anim->AddClip(Slide("Jump"));
  EXPECT_FALSE(anim->isPlaying());
  anim->Play("Idle");
  EXPECT_TRUE(anim->isPlaying());
  anim->Play("Jump");  // stops Idle
  EXPECT_TRUE(anim->isPlaying());
  StepSeconds(0.6f);  // Jump runs out
  EXPECT_FALSE(anim->isPlaying());
  // Switching a state on directly counts as playing, just as Play() does.
  anim->GetState("Idle")->SetEnabled(true);
  EXPECT_TRUE(anim->isPlaying());
  anim->GetState("Idle")->SetEnabled(true);  // twice on is still one clip
  anim->GetState("Idle")->SetEnabled(false);
  EXPECT_FALSE(anim->isPlaying());
  // Fading to Jump leaves Idle running for the length of the fade, so two clips are on. Stopping
  // one of them must leave the player playing.
  anim->CrossFade("Idle", 0.1f);
  anim->CrossFade("Jump", 0.1f);
  EXPECT_TRUE(anim->isPlaying());
  anim->Stop("Idle");
  EXPECT_TRUE(anim->isPlaying());
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
  // A playing clip replaced by a new one of its name stops playing.
  anim->Play("Idle");
  anim->AddClip(HoldX("Idle", 3));
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_TRUE(anim->Play("Idle"));
  StepSeconds(0.1f);
  // The value 3 belongs to the new clip; the replaced one would have put x at 0.
  EXPECT_FLOAT_EQ(chip->transform().localPosition.x, 3);
}

TEST_F(AnimationPlayer, GameTimeClipsFreezeAtTimeScaleZeroWhileRealTimeClipsRunOn) {
  GameObject* chip = Make("Chip");
  GameObject* panel = Make("Panel");
  Animation* board = Player(chip, Slide());
  Animation* menu = Player(panel, Slide());
  // The other player keeps the default mode, which follows the scaled game time.
  menu->updateMode = Animation::UpdateMode::RealTime;
  board->Play("Slide");
  menu->Play("Slide");
  Time::SetTimeScale(0);
  StepSeconds(0.25f);
  // At scale 0 the clip is still playing but has not moved, while the real-time one has covered
  // half its length.
  EXPECT_FLOAT_EQ(chip->transform().localPosition.x, 0);
  EXPECT_TRUE(board->IsPlaying("Slide"));
  EXPECT_NEAR(panel->transform().localPosition.x, 0.5f, 0.04f);
  Time::SetTimeScale(1);
  StepSeconds(0.25f);
  // The frozen clip goes on from where it stood: 0.25 seconds at normal scale bring it to the
  // middle.
  EXPECT_NEAR(chip->transform().localPosition.x, 0.5f, 0.04f);
}

TEST_F(AnimationPlayer, CrossFadeBlendsOverItsLengthAndEndsOnTheNewClipAlone) {
  GameObject* chip = Make("Chip");
  auto* anim = chip->AddComponent<Animation>();
  anim->AddClip(HoldX("Idle", 0));
  anim->AddClip(HoldX("Jump", 10));
  anim->Play("Idle");
  // One frame with Idle alone, so that the fade starts from a clip already at work.
  Step();
  ASSERT_TRUE(anim->CrossFade("Jump", 0.2f));
  StepSeconds(0.1f);
  // Halfway through the fade the weights are about equal: 0 × 0.5 + 10 × 0.5 = 5.
  EXPECT_NEAR(chip->transform().localPosition.x, 5, 0.5f);
  EXPECT_TRUE(anim->IsPlaying("Idle"));
  StepSeconds(0.15f);
  // At 0.25 the fade of 0.2 is over. The old clip has been stopped and the new one has a weight of
  // exactly 1, hence the exact comparison.
  EXPECT_FLOAT_EQ(chip->transform().localPosition.x, 10);
  EXPECT_FALSE(anim->IsPlaying("Idle"));
  EXPECT_TRUE(anim->IsPlaying("Jump"));
  EXPECT_FLOAT_EQ(anim->GetState("Jump")->weight, 1);
}

TEST_F(AnimationPlayer, PartialWeightsBlendWithThePoseAndFullWeightsAverage) {
  GameObject* chip = Make("Chip");
  chip->transform().localPosition.x = 4;
  auto* anim = chip->AddComponent<Animation>();
  anim->AddClip(HoldX("Idle", 0));
  anim->AddClip(HoldX("Jump", 10));
  // Fading in from rest starts from where the object is, not with a jump.
  anim->CrossFade("Jump", 0.2f);
  // While the weights add up to less than 1, the object's current pose fills the rest. At 60
  // frames a second, one frame is a twelfth of the fade: 4 × 11/12 + 10 × 1/12 is about 4.5.
  Step();
  float x = chip->transform().localPosition.x;
  EXPECT_GT(x, 4);
  EXPECT_LT(x, 6);
  anim->Stop();
  // Both clips at full weight add up to more than 1, so the sum is divided by the total: (0 + 10)
  // / 2 = 5. The pose from before has no share in it.
  anim->GetState("Idle")->SetEnabled(true);
  anim->GetState("Jump")->SetEnabled(true);
  anim->Sample();
  EXPECT_FLOAT_EQ(chip->transform().localPosition.x, 5);
}

// A clip of the object's own transform alone, blended with one that also
// tints the object: both add up in the same value of the same transform,
// whichever of them comes first in the player.
TEST_F(AnimationPlayer, OwnTransformClipsBlendWithClipsThatAlsoTintTheObject) {
  auto glow = ClipBuilder("Glow")
                  .Curve(AnimatedProperty::PositionX, {{0, 10}, {1, 10}})
                  .Curve(AnimatedProperty::ColorA, {{0, 0.5f}, {1, 0.5f}})
                  .Build();
  // Adding the clips in both orders guards against a result that depends on which one the player
  // handles first.
  for (bool ownFirst : {true, false}) {
    SCOPED_TRACE(ownFirst ? "own transform clip first" : "tinting clip first");
    GameObject* chip = Make("Chip");
    chip->transform().localPosition.x = 4;
    auto* sprite = chip->AddComponent<FakeSprite>(Color{1, 1, 1, 1});
    auto* anim = chip->AddComponent<Animation>();
    if (ownFirst) anim->AddClip(HoldX("Idle", 0));
    anim->AddClip(glow);
    if (!ownFirst) anim->AddClip(HoldX("Idle", 0));
    anim->GetState("Idle")->SetEnabled(true);
    anim->GetState("Glow")->SetEnabled(true);
    anim->Sample();
    // The position is shared by two clips and averages to 5, but alpha is driven by Glow alone and
    // takes its value in full.
    EXPECT_FLOAT_EQ(chip->transform().localPosition.x, 5);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.5f);
    // Half the weight in all: half of the pose as it was is left in.
    anim->GetState("Idle")->weight = 0.25f;
    anim->GetState("Glow")->weight = 0.25f;
    // Sample() has just written 5 into the transform, and the leftover weight blends with whatever
    // stands there, so the starting value must be put back.
    chip->transform().localPosition.x = 4;
    anim->Sample();
    // The pose keeps half, Idle adds 0 × 0.25 and Glow adds 10 × 0.25, which makes 4.5.
    EXPECT_FLOAT_EQ(chip->transform().localPosition.x, 4 * 0.5f + 10 * 0.25f);
  }
}

Routine WaitForShow(Animation* anim, GameObject* panel, float* xWhenResumed) {
  // The routine holds plain pointers across the wait, so the player, the panel and the float must
  // outlive it.
  co_await WaitWhile{[anim] { return anim->IsPlaying("Show"); }};
  *xWhenResumed = panel->transform().localPosition.x;
}

TEST_F(AnimationPlayer, RoutineWaitingWhileAClipPlaysResumesWhenItEnds) {
  GameObject* panel = Make("Panel");
  Animation* anim = Player(panel, Slide("Show"));
  anim->Play("Show");
  // Starts at a value that x does not take in this clip, so a routine that failed to resume would
  // be noticed.
  float resumedAt = -1;
  RoutineHandle wait =
      panel->AddComponent<Host>()->StartRoutine(WaitForShow(anim, panel, &resumedAt));
  StepSeconds(0.4f);
  EXPECT_TRUE(wait.IsRunning());
  driver.StepUntil([&] { return !wait.IsRunning(); }, 60);
  EXPECT_FALSE(wait.IsRunning());
  EXPECT_FLOAT_EQ(resumedAt, 1);  // the clip's last pose was already shown
}

// Records the frame number of each wake-up, so a test can check the exact frame as well as the
// count.
Routine WaitOutClips(Animation* anim, std::vector<long long>* resumedIn) {
  co_await anim->WhilePlaying();
  resumedIn->push_back(Time::frameCount());
}

TEST_F(AnimationPlayer, WaitingWhilePlayingResumesInTheFrameTheLastClipStopsOrThePlayerGoes) {
  GameObject* chip = Make("Chip");
  Animation* anim = Player(chip, Slide());
  anim->AddClip(HoldX("Hold", 2));
  // The routines run on an object of their own. On the chip, they would be tied to the very object
  // that is destroyed at the end of the test.
  auto* host = Make("Host")->AddComponent<Host>();
  std::vector<long long> resumed;
  anim->Play("Slide");
  host->StartRoutine(WaitOutClips(anim, &resumed));
  long long stoppedIn = -1;
  for (int i = 0; i < 60 && resumed.empty(); ++i) {
    Step();
    // Notes the first frame after which the player is no longer playing. Equality with the
    // recorded frame rules out a wait that wakes a frame late.
    if (stoppedIn < 0 && !anim->isPlaying()) stoppedIn = Time::frameCount();
  }
  ASSERT_EQ(resumed.size(), 1u);
  EXPECT_EQ(resumed[0], stoppedIn);
  // Not playing at the start: it still waits for the next frame, as any wait does.
  host->StartRoutine(WaitOutClips(anim, &resumed));
  EXPECT_EQ(resumed.size(), 1u);
  Step();
  ASSERT_EQ(resumed.size(), 2u);
  // A looping clip never runs out: the player going lets the routine go.
  anim->Play("Hold");
  host->StartRoutine(WaitOutClips(anim, &resumed));
  Step(3);
  EXPECT_EQ(resumed.size(), 2u);
  scene().Destroy(chip);
  // The chip is still there during this frame, so the wait can notice its absence in the next one
  // at the earliest if it looks before the frame ends.
  Step();  // destroyed at this frame's end
  Step();
  ASSERT_EQ(resumed.size(), 3u);
}

TEST_F(AnimationPlayer, PlayAutomaticallyStartsTheDefaultClip) {
  GameObject* bubble = Make("ScoreBubble");
  auto* anim = bubble->AddComponent<Animation>();
  anim->AddClip(Slide("Rise"));
  anim->AddClip(HoldX("Other", 7));
  // Set before the first frame, which is when the player acts on it. With two clips present, the
  // first one added is the default.
  anim->playAutomatically = true;
  Step();
  EXPECT_TRUE(anim->IsPlaying("Rise"));
  EXPECT_FALSE(anim->IsPlaying("Other"));
}

TEST_F(AnimationPlayer, HandDrivenClipPosesAtTheTimeSetWithoutAdvancing) {
  GameObject* panel = Make("Panel");
  Animation* anim = Player(panel, Slide("Hide"));
  AnimationState* hide = anim->GetState("Hide");
  // Time is set, the state switched on, one pose taken and the state switched off again. Left on,
  // it would advance in the three frames that follow.
  hide->time = 0.25f;
  hide->SetEnabled(true);
  anim->Sample();
  hide->SetEnabled(false);
  EXPECT_FLOAT_EQ(panel->transform().localPosition.x, 0.5f);
  Step(3);
  EXPECT_FLOAT_EQ(hide->time, 0.25f);
}

// `at` is the moment of the event within the clip, `seconds` how long the test runs, and `times`
// how many calls are expected by then.
struct CallCase {
  WrapMode mode;
  float at;
  float seconds;
  int times;
};

// The clip lasts 0.5. Looping, an event at 0.25 falls at 0.25 and 0.75, and the next at 1.25 lies
// beyond 1.1. In PingPong an event at 0.1 is passed on the way out and on the way back, at 0.1,
// 0.9 and 1.1, so a run of 1 gives two calls and 1.15 gives three. Events at the very start and
// the very end of a Once clip are called too.
TEST_F(AnimationPlayer, ClipCallsReachReceiversEachTimeTheirMomentPasses) {
  for (CallCase c : std::vector<CallCase>{{WrapMode::Once, 0, 1, 1},
                                          {WrapMode::Once, 0.25f, 1, 1},
                                          {WrapMode::Once, 0.5f, 1, 1},
                                          {WrapMode::Loop, 0.25f, 1.1f, 2},
                                          {WrapMode::PingPong, 0.1f, 1, 2},
                                          {WrapMode::PingPong, 0.1f, 1.15f, 3}}) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " at " << c.at);
    GameObject* chip = Make("Chip");
    auto* log = chip->AddComponent<CallLog>();
    auto* anim = chip->AddComponent<Animation>();
    anim->AddClip(ClipBuilder("Burst")
                      .Curve(AnimatedProperty::ScaleX, {{0, 1}, {0.5f, 0}})
                      .Event(c.at, "SoundShot", "ChipCrush")
                      .Wrap(c.mode)
                      .Build());
    anim->Play("Burst");
    StepSeconds(c.seconds);
    // Asserted rather than expected, because front() on an empty vector is undefined.
    ASSERT_EQ(log->calls.size(), static_cast<size_t>(c.times));
    EXPECT_EQ(log->calls.front(), "SoundShot(ChipCrush)");
  }
}

}  // namespace

using Clip = std::shared_ptr<const AnimationClip>;

// The builders are captureless lambdas, which convert to this plain function pointer; the path
// comes in as an argument so one case serves both the player and a child.
struct AxisPairCase {
  const char* name;
  Clip (*build)(const std::string& path);  // scale x then y, looping
  bool sameCurve;                          // the second axis may take the first one's value
};

// A fixed length keeps the loop at 0.6 whatever the tracks hold, even where one axis has its last
// key at 0.5.
ClipBuilder Pulse() {
  return std::move(ClipBuilder("Pulse").Wrap(WrapMode::Loop).Length(0.6f));
}

// However the pose is written (straight into the transform, the second axis
// taking over the first one's value), each axis shows exactly its own curve
// at the clip's time, on the player's object and on a child.
TEST_F(AnimationPlayer, PosedAxesAreEachTracksOwnCurveBitForBit) {
  using enum AnimatedProperty;
  // After the uniform case, each pair differs in one respect: a value, a key time, the
  // interpolation, the sign of a zero or the number of keys. One such difference must be enough to
  // stop the second axis from reusing the first one's value.
  const std::vector<AxisPairCase> cases = {
      {"uniform",
       [](const std::string& path) {
         return Pulse()
             .Scale(path, {{0, 1}, {0.3f, 1.15f}, {0.6f, 1}}, Interpolation::Smooth)
             .Build();
       },
       true},
      {"other values",
       [](const std::string& path) {
         return Pulse()
             .Curve(path, ScaleX, {{0, 1}, {0.6f, 0}}, Interpolation::Smooth)
             .Curve(path, ScaleY, {{0, 1}, {0.6f, 0.1f}}, Interpolation::Smooth)
             .Build();
       },
       false},
      {"other times",
       [](const std::string& path) {
         return Pulse()
             .Curve(path, ScaleX, {{0, 1}, {0.6f, 0}})
             .Curve(path, ScaleY, {{0, 1}, {0.5f, 0}})
             .Build();
       },
       false},
      {"other interpolation",
       [](const std::string& path) {
         return Pulse()
             .Curve(path, ScaleX, {{0, 0.5f}, {0.3f, 2}, {0.6f, 1}})
             .Curve(path, ScaleY, {{0, 0.5f}, {0.3f, 2}, {0.6f, 1}}, Interpolation::Smooth)
             .Build();
       },
       false},
      // Equal as numbers, not as poses: the held first value keeps its sign.
      {"signed zero",
       [](const std::string& path) {
         // Up to 0.3 the first key's value is held, so x shows −0 and y shows +0. They compare
         // equal with ==, which is why the checks below look at the bits.
         return Pulse()
             .Curve(path, ScaleX, {{0.3f, -0.f}, {0.6f, 1}})
             .Curve(path, ScaleY, {{0.3f, 0.f}, {0.6f, 1}})
             .Build();
       },
       false},
      {"one key more",
       [](const std::string& path) {
         return Pulse()
             .Curve(path, ScaleX, {{0, 0}, {0.6f, 1}})
             .Curve(path, ScaleY, {{0, 0}, {0.3f, 0.5f}, {0.6f, 1}})
             .Build();
       },
       false},
  };
  for (const AxisPairCase& c : cases)
    for (bool onChild : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (onChild ? " on a child" : " on the player"));
      // An empty path means the player's own object.
      Clip clip = c.build(onChild ? "Body" : "");
      ASSERT_EQ(clip->tracks.size(), 2u);
      EXPECT_EQ(clip->tracks[1].repeatsPrevious, c.sameCurve);
      GameObject* root = Make("Chip");
      GameObject* posed = onChild ? Make("Body", root) : root;
      auto* anim = root->AddComponent<Animation>();
      AnimationState* state = anim->AddClip(clip);
      anim->Play("Pulse");
      // Fifty frames of 1/60 make about 0.83 seconds, so the clip wraps round at 0.6 and both
      // sides of the seam are covered.
      for (int frame = 0; frame < 50; ++frame) {
        StepSeconds(1 / 60.f);
        // Read after the step, so it is the time the pose was just made with; evaluating the
        // curves there must reproduce it exactly.
        float t = state->SampleTime();
        EXPECT_EQ(std::bit_cast<uint32_t>(posed->transform().localScale.x),
                  std::bit_cast<uint32_t>(clip->tracks[0].curve.Evaluate(t)))
            << "frame " << frame;
        EXPECT_EQ(std::bit_cast<uint32_t>(posed->transform().localScale.y),
                  std::bit_cast<uint32_t>(clip->tracks[1].curve.Evaluate(t)))
            << "frame " << frame;
      }
    }
}

// Players with more clips than are kept in marks still advance, pose and stop
// the clips past them.
TEST_F(AnimationPlayer, ClipsPastTheSixtyFourthPlayPoseAndStop) {
  GameObject* chip = Make("Chip");
  auto* anim = chip->AddComponent<Animation>();
  // Seventy clips take the indices 0 to 69, which puts Slide at 70, beyond the 64 that are kept in
  // marks. They hold x at 5, a value Slide does not reach, so a mix-up would show in the position.
  for (int i = 0; i < 70; ++i) anim->AddClip(HoldX("Hold" + std::to_string(i), 5));
  anim->AddClip(Slide());
  ASSERT_TRUE(anim->Play("Slide"));
  StepSeconds(0.25f);
  EXPECT_NEAR(chip->transform().localPosition.x, 0.5f, 0.02f);
  EXPECT_TRUE(anim->isPlaying());
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(chip->transform().localPosition.x, 1);
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(anim->GetState("Slide")->time, 0);
  // One marked and one past the marks at once: both advance.
  anim->CrossFade("Hold3", 0.2f);
  anim->CrossFade("Hold65", 0.2f);
  // Longer than the fade of 0.2, so Hold3 has been faded out and stopped, and Hold65 is left alone
  // at full weight.
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(chip->transform().localPosition.x, 5);
  EXPECT_TRUE(anim->IsPlaying("Hold65"));
  EXPECT_FALSE(anim->IsPlaying("Hold3"));
  // Playing a near clip stops the one past the marks.
  ASSERT_TRUE(anim->Play("Hold2"));
  EXPECT_FALSE(anim->IsPlaying("Hold65"));
  EXPECT_TRUE(anim->IsPlaying("Hold2"));
  // Hold65 had been playing for half a second, so a time of 0 shows that it was rewound as well as
  // stopped.
  EXPECT_FLOAT_EQ(anim->GetState("Hold65")->time, 0);
}
