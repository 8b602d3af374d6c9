#include "platform/random_generator.h"

// PCG32 (XSH RR): small state, good statistics, identical everywhere.
void RandomGenerator::Seed(uint64_t seed) {
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  NextU32();
  state_ += seed ^ 0x853c49e6748fea9bULL;
  NextU32();
}

uint32_t RandomGenerator::NextU32() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // Rejection keeps every value equally likely.
  uint32_t limit = UINT32_MAX - UINT32_MAX % span;
  uint32_t r;
  do r = NextU32();
  while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float RandomGenerator::Range(float min, float max) {
  // 24 bits map exactly onto float steps; both ends are reachable.
  float unit = static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1);
  return min + (max - min) * unit;
}
