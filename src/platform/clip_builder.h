#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "platform/animation_clip.h"

// Builds a clip in a few readable lines:
//
//   auto shrink = ClipBuilder("Minimizing")
//                     .Scale({{0, 1}, {0.3f, 0}}, Interpolation::Smooth)
//                     .Curve("Glow", AnimatedProperty::ColorA, {{0, 1}, {0.3f, 0}})
//                     .Event(0.1f, "SoundShot", "ChipCrush")
//                     .Build();
//
// The length is the time of the last key or event unless Length sets it.
class ClipBuilder {
 public:
  explicit ClipBuilder(std::string name);

  // A track on the object itself.
  ClipBuilder& Curve(AnimatedProperty property, std::initializer_list<Keyframe> keys,
                     Interpolation interpolation = Interpolation::Linear);
  // A track on the descendant at `path` ("Body/Glow").
  ClipBuilder& Curve(std::string path, AnimatedProperty property,
                     std::initializer_list<Keyframe> keys,
                     Interpolation interpolation = Interpolation::Linear);
  // The same keys on scale x and y: a uniform scale.
  ClipBuilder& Scale(std::initializer_list<Keyframe> keys,
                     Interpolation interpolation = Interpolation::Linear);
  ClipBuilder& Scale(std::string path, std::initializer_list<Keyframe> keys,
                     Interpolation interpolation = Interpolation::Linear);
  ClipBuilder& Event(float time, std::string function, std::string argument = "");
  ClipBuilder& Wrap(WrapMode mode);
  ClipBuilder& Length(float seconds);

  // The finished clip, keys and events sorted by time; the builder is spent.
  std::shared_ptr<const AnimationClip> Build();

 private:
  AnimationClip clip_;
  float length_ = -1;  // unset
};
