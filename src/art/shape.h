#pragma once

#include <functional>
#include <vector>

#include "platform/math.h"

// An axis-aligned box in picture pixels (y grows downward, like the rows).
struct PixelBox {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  Vector2 center() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
  PixelBox Grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
};

// A closed figure given by its signed distance in pixels (negative inside),
// which makes anti-aliased edges, outlines and rounded corners one rule each.
class Shape {
 public:
  using DistanceFn = std::function<float(Vector2)>;

  Shape(DistanceFn distance, PixelBox bounds);

  // Signed distance from p to the edge: < 0 inside, > 0 outside.
  float Distance(Vector2 p) const { return distance_(p); }
  // A box holding every point whose distance is <= 0.
  const PixelBox& bounds() const { return bounds_; }

  static Shape Circle(Vector2 center, float radius);
  static Shape Ellipse(Vector2 center, Vector2 radii);
  static Shape RoundedRect(Vector2 center, Vector2 halfSize, float cornerRadius);
  // Any simple polygon, points in order (either winding).
  static Shape Polygon(std::vector<Vector2> points);
  // A regular polygon whose corners lie on `radius`; rotation 0 puts a corner on top.
  static Shape RegularPolygon(Vector2 center, float radius, int sides, float rotationDegrees);
  // A star with `points` tips on `outer` and valleys on `inner`, one tip on top.
  static Shape Star(Vector2 center, float outer, float inner, int points);
  // A heart whose width is about 2 * halfWidth, point downward.
  static Shape Heart(Vector2 center, float halfWidth);
  // A pointed leaf growing from `base` for `length`, turned `degrees` clockwise from straight up.
  static Shape Leaf(Vector2 base, float length, float degrees);
  // A line segment with round ends.
  static Shape Capsule(Vector2 a, Vector2 b, float radius);

  // Grows (amount > 0) or shrinks the figure; growing rounds its corners.
  Shape Offset(float amount) const;
  // The band of the given width centred on the edge.
  Shape Outline(float width) const;
  Shape Moved(Vector2 by) const;
  // Turned clockwise on the picture by `degrees` about `pivot`.
  Shape Rotated(Vector2 pivot, float degrees) const;
  Shape Union(const Shape& other) const;
  // Union that melts the two figures together over about `k` pixels.
  Shape SmoothUnion(const Shape& other, float k) const;
  Shape Intersect(const Shape& other) const;
  Shape Subtract(const Shape& other) const;

 private:
  DistanceFn distance_;
  PixelBox bounds_;
};
