#pragma once

#include <string>
#include <vector>

#include "platform/animation_curve.h"

// What happens when a clip's time runs past its length.
enum class WrapMode {
  Once,          // stops at the end, showing the last pose
  Loop,          // starts again from the beginning
  PingPong,      // runs back to the beginning, then forward again
  ClampForever,  // holds the last pose and counts as playing until stopped
};

// A value of an object an animation track can drive.
enum class AnimatedProperty {
  PositionX,  // local position
  PositionY,
  PositionZ,
  ScaleX,  // local scale
  ScaleY,
  Rotation,  // local rotation about the view axis, degrees
  ColorR,    // colour channels of every Tintable component on the target
  ColorG,
  ColorB,
  ColorA,
};

// One curve driving one property of the clip's object or of a descendant.
struct AnimationTrack {
  std::string path;  // "" for the object itself, else child names joined by '/': "Body/Glow"
  AnimatedProperty property = AnimatedProperty::PositionX;
  AnimationCurve curve;
  // The same curve as the track before (the two axes of a uniform scale): its
  // value is taken over instead of worked out again. ClipBuilder sets it.
  bool repeatsPrevious = false;
};

// A call the clip makes when its time passes `time`: `function` with
// `argument` is offered to the AnimationEventReceiver components of the object.
struct AnimationEvent {
  float time = 0;
  std::string function;
  std::string argument;
};

// Content: a named animation of an object and its children. Build one with
// ClipBuilder; players share clips and never change them.
struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  WrapMode wrapMode = WrapMode::Once;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // in time order
};
