/*
 * Describes a fill as geometry plus colour stops and answers which colour belongs at a position.
 * The factories prepare the geometry so that At can reduce any position to a single number t and
 * then search the stops. Painter::FillAll uses the two row queries to avoid evaluating the same
 * colour repeatedly.
 */
#include "art/paint.h"

#include <algorithm>
#include <utility>

Paint Paint::Solid(Color color) {
  Paint p;
  p.stops_ = {{0, color}};
  return p;
}

Paint Paint::Linear(Vector2 from, Vector2 to, std::vector<Stop> stops) {
  Paint p;
  p.kind_ = Kind::Linear;
  p.origin_ = from;
  Vector2 d = to - from;
  float len2 = d.x * d.x + d.y * d.y;
  // Dividing by the squared length makes t reach 1 at `to`: from (0, 0) to (0, 10) the axis is (0,
  // 0.1), so y = 5 gives 0.5. Coinciding ends give a zero axis, hence t = 0 everywhere.
  p.axis_ = len2 > 1e-9f ? d / len2 : Vector2{};
  p.stops_ = std::move(stops);
  return p;
}

Paint Paint::Linear(Vector2 from, Color a, Vector2 to, Color b) {
  return Linear(from, to, {{0, a}, {1, b}});
}

Paint Paint::Radial(Vector2 center, float radius, std::vector<Stop> stops) {
  Paint p;
  p.kind_ = Kind::Radial;
  p.origin_ = center;
  p.radius_ = radius > 1e-6f ? radius : 1e-6f;
  p.stops_ = std::move(stops);
  return p;
}

Paint Paint::Radial(Vector2 center, float radius, Color inner, Color outer) {
  return Radial(center, radius, {{0, inner}, {1, outer}});
}

Color Paint::At(Vector2 p) const {
  if (stops_.empty()) return Color::Clear();
  float t = 0;
  switch (kind_) {
    case Kind::Solid:
      return stops_.front().color;
    case Kind::Linear:
      t = (p.x - origin_.x) * axis_.x + (p.y - origin_.y) * axis_.y;
      break;
    case Kind::Radial:
      t = Vector2::Distance(p, origin_) / radius_;
      break;
  }
  // Stops must be in ascending t for this search; positions outside their range take the nearest
  // end colour.
  if (t <= stops_.front().t) return stops_.front().color;
  for (size_t i = 1; i < stops_.size(); ++i) {
    if (t <= stops_[i].t) {
      const Stop& a = stops_[i - 1];
      const Stop& b = stops_[i];
      float span = b.t - a.t;
      return Color::Lerp(a.color, b.color, span > 1e-6f ? (t - a.t) / span : 1.f);
    }
  }
  return stops_.back().color;
}

bool Paint::SameInEveryRow() const {
  return kind_ == Kind::Solid || (kind_ == Kind::Linear && axis_.y == 0.f);
}

bool Paint::SameAlongRows() const {
  return kind_ == Kind::Solid || (kind_ == Kind::Linear && axis_.x == 0.f);
}

Color Rgb(int r, int g, int b, float a) {
  return {r / 255.f, g / 255.f, b / 255.f, a};
}

Color Lighter(Color c, float amount) {
  return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Color Darker(Color c, float amount) {
  float k = std::clamp(1.f - amount, 0.f, 1.f);
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Color WithAlpha(Color c, float a) {
  return {c.r, c.g, c.b, a};
}
