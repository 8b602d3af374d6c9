#include <cmath>

#include "chips/chip.h"
#include "platform/time.h"
#include "session/animation_assistant.h"

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

void AnimationAssistant::Wiggle(Chip* chip) {
  if (chip) StartRoutine(WiggleRoutine(chip));
}

void AnimationAssistant::Pop(Chip* chip) {
  if (chip) StartRoutine(PopRoutine(chip));
}

Routine AnimationAssistant::WiggleRoutine(Ref<Chip> chip) {
  // A few quick turns either way that die down: "this one will not move".
  constexpr float kLength = 0.35f, kDegrees = 14, kTurns = 4;
  for (float t = 0; t < kLength && chip; t += Time::deltaTime()) {
    chip->transform().localRotation =
        kDegrees * (1 - t / kLength) * std::sin(t / kLength * kTurns * 2 * kPi);
    co_await NextFrame{};
  }
  if (chip) chip->transform().localRotation = 0;
}

Routine AnimationAssistant::PopRoutine(Ref<Chip> chip) {
  // A short swell as the swap lands, over before the match takes the chips.
  constexpr float kLength = 0.15f, kSwell = 0.16f;
  for (float t = 0; t < kLength && chip && !chip->destroying; t += Time::deltaTime()) {
    const float s = 1 + kSwell * std::sin(t / kLength * kPi);
    chip->transform().localScale = {s, s, 1};
    co_await NextFrame{};
  }
  if (chip && !chip->destroying) chip->transform().localScale = {1, 1, 1};
}
