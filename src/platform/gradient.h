#pragma once

#include <vector>

#include "platform/math.h"

// Colours along 0..1 (a particle's life), blended linearly between keys.
struct Gradient {
  struct Key {
    float time = 0;  // 0..1, keys in increasing time
    Color color;
  };
  std::vector<Key> keys;

  // The colour at `t`; before the first key its colour, after the last key
  // its colour, white when there are no keys. Inline: a blast's particles
  // ask it once each per frame.
  Color Evaluate(float t) const {
    if (keys.empty()) return Color::White();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      if (t > b.time) continue;
      float span = b.time - a.time;
      return Color::Lerp(a.color, b.color, span > 0 ? (t - a.time) / span : 1.f);
    }
    return keys.back().color;
  }
};
