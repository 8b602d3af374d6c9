#pragma once

#include <cstdint>

#include "platform/math.h"

// How one camera pass maps the world to the screen, for renderers turning
// themselves into draw items.
struct RenderView {
  int camera = 0;         // index of the pass, 0 first
  Affine2 worldToScreen;  // world units to screen pixels
  float pixelsPerUnit = 1;
  float screenWidth = 0;
  float screenHeight = 0;
  // Stays while `worldToScreen` does from one frame to the next (0 for a view
  // not made by the draw list builder), so what was placed through it holds.
  uint64_t stamp = 0;

  // True when a circle of `radius` pixels around a screen point touches the screen.
  bool Touches(Vector2 center, float radius) const {
    return center.x + radius >= 0 && center.x - radius <= screenWidth && center.y + radius >= 0 &&
           center.y - radius <= screenHeight;
  }
};
