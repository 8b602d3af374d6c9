/*
 * Forwards each call to the current engine's generator, so seeding and drawing here act on that
 * engine's one sequence.
 */
#include "platform/random.h"

#include "platform/engine.h"

void Random::InitState(uint64_t seed) {
  generator().Seed(seed);
}
int Random::Range(int min, int max) {
  return generator().Range(min, max);
}
float Random::Range(float min, float max) {
  return generator().Range(min, max);
}
float Random::value() {
  return generator().Value();
}
RandomGenerator& Random::generator() {
  return Engine::Current().random();
}
