#pragma once

#include <cstdint>

#include "art/painter.h"

// What the map's pictures share: the scatter that places their scenery, and
// the meadow's bushes and flowers.
namespace MapArt {

// A tiny fixed-seed generator so the scenery is the same on every start.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  // The next number in [0, 1).
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }

 private:
  std::uint32_t state_;
};

// A bush of three round clumps of `green`, with its shadow.
void DrawBush(Painter& painter, Vector2 at, float r, Color green);
// A five-petalled flower with a yellow heart.
void DrawFlower(Painter& painter, Vector2 at, float r, Color petals);

}  // namespace MapArt
