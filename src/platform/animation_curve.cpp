#include "platform/animation_curve.h"

#include <algorithm>

namespace {
// Slope the smooth curve passes key `i` with: flat at the ends and at turning
// points (so it never overshoots a peak), else the slope between its neighbours.
float Tangent(const std::vector<Keyframe>& keys, size_t i) {
  if (i == 0 || i + 1 >= keys.size()) return 0;
  const Keyframe& before = keys[i - 1];
  const Keyframe& key = keys[i];
  const Keyframe& after = keys[i + 1];
  if ((key.value - before.value) * (after.value - key.value) <= 0) return 0;
  float span = after.time - before.time;
  return span > 0 ? (after.value - before.value) / span : 0;
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The segment `time` falls in. Most curves have two or three keys: the
  // answer the search would give, without the search.
  size_t i = 0;
  if (keys.size() == 3) {
    i = time < keys[1].time ? 0 : 1;
  } else if (keys.size() > 3) {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    i = static_cast<size_t>(next - keys.begin()) - 1;
  }
  const Keyframe& a = keys[i];
  const Keyframe& b = keys[i + 1];
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (time - a.time) / span;
  if (interpolation == Interpolation::Linear) return a.value + (b.value - a.value) * s;
  // Cubic Hermite segment.
  float s2 = s * s, s3 = s2 * s;
  float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
  float h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * span * Tangent(keys, i) + h01 * b.value +
         h11 * span * Tangent(keys, i + 1);
}
