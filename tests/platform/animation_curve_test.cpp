/*
 * Pins down the arithmetic beneath animation: the value of a curve at a time, the clip time that a
 * wrap mode makes of the played time, and what ClipBuilder derives from its input. Cases are small
 * tables of inputs and worked results, and no scene or frame loop is involved. The path runs from
 * builder to clip to AnimationState, whose SampleTime() is the time at which curves are evaluated.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "platform/animation_state.h"
#include "platform/clip_builder.h"

namespace {

struct CurveCase {
  float time;
  float expected;
};

TEST(AnimationCurve, LinearHitsKeysAndRunsStraightBetweenThem) {
  AnimationCurve curve{{{0, 0}, {1, 10}, {3, 0}}, Interpolation::Linear};
  for (CurveCase c : std::vector<CurveCase>{
           {-1, 0}, {0, 0}, {0.5f, 5}, {1, 10}, {2, 5}, {2.5f, 2.5f}, {3, 0}, {9, 0}}) {
    SCOPED_TRACE(c.time);
    EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected);
  }
}

// For time 0.5 of 2, s is 0.25, and 3 × 0.0625 − 2 × 0.015625 = 0.15625.
TEST(AnimationCurve, SmoothEasesOutOfAndIntoItsEndKeys) {
  AnimationCurve curve{{{0, 0}, {2, 1}}, Interpolation::Smooth};
  // Ease in and out: 3s² − 2s³ of the way at fraction s.
  for (CurveCase c : std::vector<CurveCase>{
           {0, 0}, {0.5f, 0.15625f}, {1, 0.5f}, {1.5f, 0.84375f}, {2, 1}, {3, 1}}) {
    SCOPED_TRACE(c.time);
    EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-6);
  }
}

TEST(AnimationCurve, SmoothPassesInnerKeysWithoutStoppingAndNeverOvershootsAPeak) {
  AnimationCurve rising{{{0, 0}, {1, 1}, {2, 3}}, Interpolation::Smooth};
  EXPECT_FLOAT_EQ(rising.Evaluate(1), 1);
  float h = 1e-3f;
  // A central difference measures the slope at the inner key. Its neighbours give (3 − 0) / (2 −
  // 0) = 1.5, whereas easing each segment separately would give 0.
  float slope = (rising.Evaluate(1 + h) - rising.Evaluate(1 - h)) / (2 * h);
  EXPECT_NEAR(slope, 1.5f, 0.01f);  // the slope between the neighbours, not a halt

  // Both neighbours of the peak are 0, so the slope between them is flat and the curve has no
  // reason to rise above 1 despite its uneven segments.
  AnimationCurve peak{{{0, 0}, {1, 1}, {1.5f, 0}}, Interpolation::Smooth};
  for (float t = 0; t <= 1.5f; t += 0.01f) EXPECT_LE(peak.Evaluate(t), 1 + 1e-6f) << t;
}

// Curves of two and three keys find their segment without a search: copies of
// the last key, which send a longer curve through the search, change no value.
TEST(AnimationCurve, ShortCurvesGiveTheValuesOfTheSearchBitForBit) {
  const std::vector<AnimationCurve> curves = {
      {{{0, 1}, {0.25f, 0}}, Interpolation::Smooth},
      {{{0, 0.5f}, {0.22f, 1.5f}}, Interpolation::Linear},
      {{{0, 1}, {0.3f, 1.15f}, {0.6f, 1}}, Interpolation::Smooth},
      {{{0, 0}, {0.1f, 2}, {0.6f, 3}}, Interpolation::Smooth},
      {{{0.2f, 0.2f}, {0.25f, 12}, {0.5f, 12}}, Interpolation::Linear},
  };
  for (const AnimationCurve& curve : curves) {
    AnimationCurve searched = curve;
    while (searched.keys.size() < 5) searched.keys.push_back(curve.keys.back());
    // Runs from −0.02 to 0.70, which covers times before the first key and after the last one of
    // each curve in the list.
    for (int step = -2; step <= 70; ++step) {
      float t = static_cast<float>(step) / 100;
      SCOPED_TRACE(testing::Message() << curve.keys.size() << " keys at " << t);
      // Comparing bits is stricter than comparing floats: 0 and −0 would pass as equal numbers but
      // differ here.
      EXPECT_EQ(std::bit_cast<uint32_t>(curve.Evaluate(t)),
                std::bit_cast<uint32_t>(searched.Evaluate(t)));
    }
    for (const Keyframe& key : curve.keys)
      EXPECT_EQ(std::bit_cast<uint32_t>(curve.Evaluate(key.time)),
                std::bit_cast<uint32_t>(searched.Evaluate(key.time)));
  }
}

struct WrapCase {
  WrapMode mode;
  float time;
  float shown;
};

TEST(AnimationState, WrapModesMapPlayedTimeToClipTime) {
  auto clip = ClipBuilder("Two").Curve(AnimatedProperty::PositionX, {{0, 0}, {2, 2}}).Build();
  for (WrapCase c : std::vector<WrapCase>{{WrapMode::Once, 1.5f, 1.5f},
                                          {WrapMode::Once, 3, 2},
                                          {WrapMode::Once, -1, 0},
                                          {WrapMode::ClampForever, 7, 2},
                                          {WrapMode::Loop, 2.5f, 0.5f},
                                          {WrapMode::Loop, 4, 0},
                                          {WrapMode::Loop, -0.5f, 1.5f},
                                          {WrapMode::PingPong, 1.5f, 1.5f},
                                          {WrapMode::PingPong, 2.5f, 1.5f},
                                          {WrapMode::PingPong, 3.5f, 0.5f},
                                          {WrapMode::PingPong, 4.5f, 0.5f}}) {
    SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(c.mode) << " at " << c.time);
    AnimationState state(clip);
    state.wrapMode = c.mode;
    state.time = c.time;
    EXPECT_NEAR(state.SampleTime(), c.shown, 1e-5);
  }
}

TEST(ClipBuilder, SortsKeysAndEventsAndTakesItsLengthFromTheLastOne) {
  auto clip = ClipBuilder("Pulse")
                  .Scale({{0.4f, 1}, {0, 0}})
                  .Event(0.6f, "Late")
                  .Event(0.1f, "Early")
                  .Wrap(WrapMode::Loop)
                  .Build();
  EXPECT_EQ(clip->name, "Pulse");
  // The last key is at 0.4 but the later event is at 0.6, so the event sets the length.
  EXPECT_FLOAT_EQ(clip->length, 0.6f);
  EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
  ASSERT_EQ(clip->tracks.size(), 2u);  // scale x and y
  EXPECT_EQ(clip->tracks[1].property, AnimatedProperty::ScaleY);
  EXPECT_FLOAT_EQ(clip->tracks[0].curve.keys.front().time, 0);
  EXPECT_EQ(clip->events.front().function, "Early");
  // An explicit Length() wins over the keys, even when the last of them is at 0.
  EXPECT_FLOAT_EQ(ClipBuilder("Fixed").Scale({{0, 1}}).Length(2).Build()->length, 2);
}

}  // namespace
