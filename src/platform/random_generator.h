#pragma once

#include <cstdint>

// The one seeded generator of the game. The mapping to ranges is our own, so a
// seed replays the same game on every platform and standard library.
class RandomGenerator {
 public:
  explicit RandomGenerator(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // Uniform integer from [min, max); min when the range is empty.
  int Range(int min, int max);
  // Uniform float from the closed range [min, max].
  float Range(float min, float max);
  // Uniform float from [0, 1].
  float Value() { return Range(0.f, 1.f); }

 private:
  uint64_t state_ = 0;
  uint64_t inc_ = 0;
};
