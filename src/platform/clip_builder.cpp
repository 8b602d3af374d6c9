/*
 * Gathers tracks, events and settings in clip_ through chained calls, then finishes the clip in
 * Build. Overloads without a path pass an empty one on. Keys are sorted as their curve is added,
 * but events arrive one by one and are sorted in Build. Build moves clip_ out, so it has to be the
 * last call.
 */
#include "platform/clip_builder.h"

#include <algorithm>
#include <cstdint>

#include "platform/math.h"

ClipBuilder::ClipBuilder(std::string name) {
  clip_.name = std::move(name);
}

ClipBuilder& ClipBuilder::Curve(AnimatedProperty property, std::initializer_list<Keyframe> keys,
                                Interpolation interpolation) {
  return Curve("", property, keys, interpolation);
}

ClipBuilder& ClipBuilder::Curve(std::string path, AnimatedProperty property,
                                std::initializer_list<Keyframe> keys, Interpolation interpolation) {
  AnimationTrack track{std::move(path), property, {keys, interpolation}};
  // A stable sort keeps keys with the same time in the order they were given.
  std::stable_sort(track.curve.keys.begin(), track.curve.keys.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  clip_.tracks.push_back(std::move(track));
  return *this;
}

ClipBuilder& ClipBuilder::Scale(std::initializer_list<Keyframe> keys, Interpolation interpolation) {
  return Scale("", keys, interpolation);
}

ClipBuilder& ClipBuilder::Scale(std::string path, std::initializer_list<Keyframe> keys,
                                Interpolation interpolation) {
  // Copies `path`, because the next call moves it away. The two tracks end up side by side with
  // equal keys, which Build then marks as repeats.
  Curve(path, AnimatedProperty::ScaleX, keys, interpolation);
  return Curve(std::move(path), AnimatedProperty::ScaleY, keys, interpolation);
}

ClipBuilder& ClipBuilder::Event(float time, std::string function, std::string argument) {
  clip_.events.push_back({time, std::move(function), std::move(argument)});
  return *this;
}

ClipBuilder& ClipBuilder::Wrap(WrapMode mode) {
  clip_.wrapMode = mode;
  return *this;
}

ClipBuilder& ClipBuilder::Length(float seconds) {
  // Negative input becomes 0, since a negative length_ means unset to Build.
  length_ = seconds < 0 ? 0 : seconds;
  return *this;
}

std::shared_ptr<const AnimationClip> ClipBuilder::Build() {
  std::stable_sort(
      clip_.events.begin(), clip_.events.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // Each track is compared only with the one just before it, so equal curves with another between
  // them are not marked. The first track has nothing to repeat.
  for (size_t i = 1; i < clip_.tracks.size(); ++i) {
    const AnimationCurve& curve = clip_.tracks[i].curve;
    const AnimationCurve& before = clip_.tracks[i - 1].curve;
    clip_.tracks[i].repeatsPrevious =
        curve.interpolation == before.interpolation &&
        std::equal(curve.keys.begin(), curve.keys.end(), before.keys.begin(), before.keys.end(),
                   [](const Keyframe& a, const Keyframe& b) {
                     // Bit for bit: -0 and 0 are equal but pose differently.
                     return FloatBits<2>::Of(a.time, a.value) == FloatBits<2>::Of(b.time, b.value);
                   });
  }
  float last = 0;
  for (const auto& track : clip_.tracks) last = std::max(last, track.curve.duration());
  for (const auto& event : clip_.events) last = std::max(last, event.time);
  // A set length wins even when it is shorter: Length(0.2f) with a last key at 0.3 gives 0.2.
  clip_.length = length_ >= 0 ? length_ : last;
  return std::make_shared<const AnimationClip>(std::move(clip_));
}
