/*
 * Finds the first key at or after t and blends from the one before: keys at 0.2 and 0.6 blend
 * halfway at 0.4.
 */
#include "platform/gradient.h"

Color Gradient::Evaluate(float t) const {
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
