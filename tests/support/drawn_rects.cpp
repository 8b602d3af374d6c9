/*
 * Turns draw items into upright rectangles and compares such rectangles. Shown builds on Bounds
 * and Intersection, and its result can be passed on to the tests of position below.
 */
#include "support/drawn_rects.h"

#include <algorithm>

Rect Bounds(const DrawItem& item) {
  const auto c = item.Corners();
  float x0 = c[0].x, x1 = x0, y0 = c[0].y, y1 = y0;
  for (const Vector2& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Shown(const DrawItem& item) {
  return item.clipped ? Intersection(Bounds(item), item.clip) : Bounds(item);
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Rectangles that do not meet get a size of zero, never a negative one: x spans 0 to 10 and 20
  // to 30 give max(0, 10 - 20) = 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.xMax(), b.xMax()), y1 = std::max(a.yMax(), b.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.xMax() <= outer.xMax() + slack && inner.yMax() <= outer.yMax() + slack;
}

bool Overlap(const Rect& a, const Rect& b) {
  // Spans 0 to 10 and 9 to 20 share just one pixel, and 9 < 10 - 1 is false.
  return a.x < b.xMax() - 1 && b.x < a.xMax() - 1 && a.y < b.yMax() - 1 && b.y < a.yMax() - 1;
}
