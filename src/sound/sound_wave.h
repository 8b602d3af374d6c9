#pragma once

#include <vector>

// A sound made by our own code: mono float samples in [-1, 1].
struct SoundWave {
  int sampleRate = 44100;
  std::vector<float> samples;

  // Length in seconds.
  double Seconds() const {
    return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
  }
  bool operator==(const SoundWave&) const = default;
};
