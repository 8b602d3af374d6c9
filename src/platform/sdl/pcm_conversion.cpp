/*
 * Resamples by stepping through the source in fractions of a sample and blending the two
 * neighbours of each position.
 */
#include "platform/sdl/pcm_conversion.h"

#include <algorithm>
#include <cmath>

std::vector<float> ToDeviceRate(const std::vector<float>& mono, int fromRate, int toRate) {
  std::vector<float> out;
  if (mono.empty() || fromRate <= 0 || toRate <= 0) return out;
  const double step = static_cast<double>(fromRate) / toRate;
  // Three samples going from 22050 to 44100 give step 0.5 and 6 frames; frame 1 sits at 0.5,
  // halfway between samples 0 and 1.
  const auto frames = static_cast<size_t>(std::ceil(static_cast<double>(mono.size()) / step));
  out.reserve(frames);
  for (size_t i = 0; i < frames; ++i) {
    const double at = static_cast<double>(i) * step;
    const size_t a = std::min(static_cast<size_t>(at), mono.size() - 1);
    // Past the last sample both indices meet, so the end is held.
    const size_t b = std::min(a + 1, mono.size() - 1);
    const double t = at - static_cast<double>(a);
    out.push_back(static_cast<float>(std::clamp(mono[a] + (mono[b] - mono[a]) * t, -1.0, 1.0)));
  }
  return out;
}
