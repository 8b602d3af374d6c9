#pragma once

#include <vector>

// A value at a time.
struct Keyframe {
  float time = 0;
  float value = 0;
};

// How a curve runs from one key to the next.
enum class Interpolation {
  Linear,  // straight lines between keys
  Smooth,  // eases out of and into each key; keys between two others pass through without a stop
};

// One animated value over time: keys in time order. Before the first key it
// holds the first value, after the last key the last one.
struct AnimationCurve {
  std::vector<Keyframe> keys;
  Interpolation interpolation = Interpolation::Linear;

  // The value at `time`.
  float Evaluate(float time) const;
  // Time of the last key (0 without keys).
  float duration() const { return keys.empty() ? 0 : keys.back().time; }
};
