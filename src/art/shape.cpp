/*
 * Builds figures as functions that give the signed distance from a point to the edge, each paired
 * with a box that encloses the figure. Basic figures compute the distance directly, while the
 * combining methods wrap copies of their operands' functions in a new one, so a result does not
 * depend on the shapes it was made from. Asking a combined shape for a distance runs down that
 * whole chain for each point. Whoever adds a figure has to keep the box in step with the function,
 * because the box must hold each point with a distance of zero or less.
 */
#include "art/shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

namespace {

float Dot(Vector2 a, Vector2 b) {
  return a.x * b.x + a.y * b.y;
}

PixelBox BoxOf(const std::vector<Vector2>& points) {
  // Starts inside out, so the first point sets all four sides. An empty list leaves it that way,
  // with x0 greater than x1.
  PixelBox box{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
               std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (Vector2 p : points) {
    box.x0 = std::min(box.x0, p.x);
    box.y0 = std::min(box.y0, p.y);
    box.x1 = std::max(box.x1, p.x);
    box.y1 = std::max(box.y1, p.y);
  }
  return box;
}

PixelBox Overlap(const PixelBox& a, const PixelBox& b) {
  PixelBox box{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1),
               std::min(a.y1, b.y1)};
  // Boxes that do not meet would give a negative size. For 0..10 and 20..30 the overlap starts at
  // 20 and ends at 10, so the end is pulled up to 20 and the width becomes 0.
  if (box.x1 < box.x0) box.x1 = box.x0;
  if (box.y1 < box.y0) box.y1 = box.y0;
  return box;
}

PixelBox Cover(const PixelBox& a, const PixelBox& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

Shape::Shape(DistanceFn distance, PixelBox bounds)
    : distance_(std::move(distance)), bounds_(bounds) {}

Shape Shape::Circle(Vector2 center, float radius) {
  return Shape([=](Vector2 p) { return Vector2::Distance(p, center) - radius; },
               PixelBox{center.x, center.y, center.x, center.y}.Grown(radius));
}

Shape Shape::Ellipse(Vector2 center, Vector2 radii) {
  // Close to the true distance near the edge, which is all anti-aliasing needs.
  return Shape(
      [=](Vector2 p) {
        Vector2 q = p - center;
        // k0 is 1 on the edge, below 1 inside and above 1 outside; dividing by k1 scales that to
        // pixels. With radii 2 and 1, the point (4, 0) from the centre has k0 = 2 and k1 = 1,
        // which gives a distance of 2.
        float k0 = Vector2(q.x / radii.x, q.y / radii.y).magnitude();
        float k1 = Vector2(q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)).magnitude();
        // At the centre both lengths are zero and the division below would have no value, so the
        // depth to the nearest edge is returned instead.
        if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
        return k0 * (k0 - 1.f) / k1;
      },
      PixelBox{center.x - radii.x, center.y - radii.y, center.x + radii.x, center.y + radii.y});
}

Shape Shape::RoundedRect(Vector2 center, Vector2 halfSize, float cornerRadius) {
  // A radius larger than the shorter half side would turn the inner rectangle inside out, so it is
  // capped there and the ends become fully round.
  float r = std::clamp(cornerRadius, 0.f, std::min(halfSize.x, halfSize.y));
  return Shape(
      [=](Vector2 p) {
        // qx and qy measure how far the point lies beyond the rectangle left after taking r off
        // each side. For half sizes 10 and 5 with r = 2, the centre gives -8 and -3, and the
        // result is 0 - 3 - 2 = -5, the depth to the nearest side.
        float qx = std::fabs(p.x - center.x) - (halfSize.x - r);
        float qy = std::fabs(p.y - center.y) - (halfSize.y - r);
        float outside = Vector2(std::max(qx, 0.f), std::max(qy, 0.f)).magnitude();
        return outside + std::min(std::max(qx, qy), 0.f) - r;
      },
      PixelBox{center.x - halfSize.x, center.y - halfSize.y, center.x + halfSize.x,
               center.y + halfSize.y});
}

Shape Shape::Polygon(std::vector<Vector2> points) {
  PixelBox box = BoxOf(points);
  // Shared, so copying the shape or wrapping it in another copies a pointer and not the list of
  // corners.
  auto pts = std::make_shared<const std::vector<Vector2>>(std::move(points));
  return Shape(
      [pts](Vector2 p) {
        const std::vector<Vector2>& v = *pts;
        size_t n = v.size();
        if (n < 3) return std::numeric_limits<float>::max();
        // d holds the smallest squared distance to an edge; the root is taken once at the end.
        float d = Dot(p - v[0], p - v[0]);
        float s = 1.f;
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
          Vector2 e = v[j] - v[i];
          Vector2 w = p - v[i];
          float t = std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
          Vector2 b = w - e * t;
          d = std::min(d, Dot(b, b));
          // Flips the sign for each edge that a horizontal ray from p crosses, so an odd number of
          // crossings means inside, whichever way the corners wind. One end of the height range is
          // inclusive and the other is not, so a corner shared by two edges is not counted twice.
          bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
          if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
      },
      box);
}

Shape Shape::RegularPolygon(Vector2 center, float radius, int sides, float rotationDegrees) {
  std::vector<Vector2> pts;
  for (int i = 0; i < sides; ++i) {
    // With y pointing down, sine for x and minus cosine for y make angle 0 the top and run
    // clockwise: four sides at rotation 0 give top, right, bottom, left.
    float a = (rotationDegrees + 360.f * i / sides) * Mathf::Deg2Rad;
    pts.push_back({center.x + radius * std::sin(a), center.y - radius * std::cos(a)});
  }
  return Polygon(std::move(pts));
}

Shape Shape::Star(Vector2 center, float outer, float inner, int points) {
  std::vector<Vector2> pts;
  for (int i = 0; i < points * 2; ++i) {
    float a = Mathf::PI * i / points;
    // Even corners are tips and odd ones valleys. Five points make ten corners, 36 degrees apart.
    float r = i % 2 == 0 ? outer : inner;
    pts.push_back({center.x + r * std::sin(a), center.y - r * std::cos(a)});
  }
  return Polygon(std::move(pts));
}

Shape Shape::Heart(Vector2 center, float halfWidth) {
  // Two round lobes on a square turned on its corner: the heart spans
  // x in [-0.604, 0.604] and y in [0, 1.104] in its own units, point at the bottom.
  float k = halfWidth / 0.604f;
  float bottom = center.y + 0.552f * k;
  return Shape(
      [=](Vector2 p) {
        // Folds the left half onto the right and flips y, so the tip is at the origin and y runs
        // upward.
        float x = std::fabs(p.x - center.x) / k, y = (bottom - p.y) / k;
        // Above the line x + y = 1 the nearest edge is the round lobe, whose radius 0.35355 is a
        // quarter of the root of 2.
        if (x + y > 1.f) return (Vector2::Distance({x, y}, {0.25f, 0.75f}) - 0.35355f) * k;
        float m = 0.5f * std::max(x + y, 0.f);
        // Below that line the nearest edge is either the notch at (0, 1) or the straight side
        // along x = y. m is the foot on that side, held at the tip when it would fall below.
        float d2 = std::min(Dot({x, y - 1.f}, {x, y - 1.f}), Dot({x - m, y - m}, {x - m, y - m}));
        return std::sqrt(d2) * (x > y ? 1.f : -1.f) * k;
      },
      PixelBox{center.x - halfWidth, center.y - 0.552f * k, center.x + halfWidth, bottom});
}

Shape Shape::Leaf(Vector2 base, float length, float degrees) {
  // The overlap of two large circles makes a lens with pointed ends.
  float w = length * 0.32f;
  Vector2 mid{base.x, base.y - length * 0.5f};
  Shape a = Circle({mid.x + w * 1.2f, mid.y}, w * 2.1f);
  Shape b = Circle({mid.x - w * 1.2f, mid.y}, w * 2.1f);
  // The lens alone would reach about 0.55 of the length from its middle, so the rectangle trims it
  // to exactly `length`. It is wider than the lens and leaves the sides untouched.
  Shape lens = a.Intersect(b).Intersect(RoundedRect(mid, {w * 1.1f, length * 0.5f}, 0));
  return lens.Rotated(base, degrees);
}

Shape Shape::Capsule(Vector2 a, Vector2 b, float radius) {
  return Shape(
      [=](Vector2 p) {
        Vector2 ab = b - a;
        float len2 = Dot(ab, ab);
        // When both ends coincide there is no direction to project on, and t = 0 turns the capsule
        // into a circle round a.
        float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
        return Vector2::Distance(p, a + ab * t) - radius;
      },
      BoxOf({a, b}).Grown(radius));
}

// Shrinking keeps the old box, which still encloses the figure but is no longer tight. Code that
// places gradients by bounds() gets the larger box.
Shape Shape::Offset(float amount) const {
  DistanceFn d = distance_;
  return Shape([d, amount](Vector2 p) { return d(p) - amount; },
               bounds_.Grown(std::max(amount, 0.f)));
}

Shape Shape::Outline(float width) const {
  DistanceFn d = distance_;
  float half = width * 0.5f;
  return Shape([d, half](Vector2 p) { return std::fabs(d(p)) - half; }, bounds_.Grown(half));
}

Shape Shape::Moved(Vector2 by) const {
  DistanceFn d = distance_;
  PixelBox b{bounds_.x0 + by.x, bounds_.y0 + by.y, bounds_.x1 + by.x, bounds_.y1 + by.y};
  // The figure moves by moving the question the other way: the point is shifted back and the
  // original function answers.
  return Shape([d, by](Vector2 p) { return d(p - by); }, b);
}

Shape Shape::Rotated(Vector2 pivot, float degrees) const {
  DistanceFn d = distance_;
  float a = degrees * Mathf::Deg2Rad;
  float cs = std::cos(a), sn = std::sin(a);
  // With y downward, this turns clockwise as seen on the picture.
  auto turn = [=](Vector2 p, float s) {
    Vector2 q = p - pivot;
    return Vector2{pivot.x + q.x * cs - q.y * s, pivot.y + q.x * s + q.y * cs};
  };
  const PixelBox& b = bounds_;
  PixelBox box = BoxOf({turn({b.x0, b.y0}, sn), turn({b.x1, b.y0}, sn), turn({b.x0, b.y1}, sn),
                        turn({b.x1, b.y1}, sn)});
  // Turning the point back needs the opposite angle, which has the same cosine and the negated
  // sine, so only the sine is passed in.
  return Shape([d, turn, sn](Vector2 p) { return d(turn(p, -sn)); }, box);
}

Shape Shape::Union(const Shape& other) const {
  DistanceFn a = distance_, b = other.distance_;
  return Shape([a, b](Vector2 p) { return std::min(a(p), b(p)); }, Cover(bounds_, other.bounds_));
}

Shape Shape::SmoothUnion(const Shape& other, float k) const {
  DistanceFn a = distance_, b = other.distance_;
  return Shape(
      [a, b, k](Vector2 p) {
        float da = a(p), db = b(p);
        // h slides from 0 to 1 as the distances draw level. Where they differ by k or more the
        // result is the plain minimum; where they are equal it drops k / 4 lower, so two zero
        // distances with k = 8 give -2. That is why the box grows by k / 4. k must be above zero.
        float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.f, 1.f);
        return db + (da - db) * h - k * h * (1.f - h);
      },
      Cover(bounds_, other.bounds_).Grown(k * 0.25f));
}

Shape Shape::Intersect(const Shape& other) const {
  DistanceFn a = distance_, b = other.distance_;
  return Shape([a, b](Vector2 p) { return std::max(a(p), b(p)); }, Overlap(bounds_, other.bounds_));
}

Shape Shape::Subtract(const Shape& other) const {
  DistanceFn a = distance_, b = other.distance_;
  // Negating a distance swaps inside and outside, so this keeps what lies in the first figure and
  // outside the second. Cutting adds no area, so the first box still fits.
  return Shape([a, b](Vector2 p) { return std::max(a(p), -b(p)); }, bounds_);
}
