#pragma once

#include "platform/math.h"

// An axis-aligned rectangle: corner (x, y) at its bottom-left, then width and height.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Edges count as inside, so neighbouring rectangles leave no gap between them.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  // The point at (u, v) of the rectangle: (0, 0) bottom-left, (1, 1) top-right.
  constexpr Vector2 PointAt(Vector2 uv) const { return {x + width * uv.x, y + height * uv.y}; }
};
