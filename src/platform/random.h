/*
 * Gives static access to the engine's generator; integer ranges leave out max, float ranges
 * include it.
 */
#pragma once

#include <cstdint>

#include "platform/random_generator.h"

// The game's generator: Random::Range(0, 6), Random::Range(0.f, 1.f).
class Random {
 public:
  static void InitState(uint64_t seed);
  static int Range(int min, int max);
  static float Range(float min, float max);
  static float value();
  static RandomGenerator& generator();
};
