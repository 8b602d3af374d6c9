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
  // its colour, white when there are no keys.
  Color Evaluate(float t) const;
};
