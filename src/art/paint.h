#pragma once

#include <vector>

#include "platform/math.h"

// What a figure is filled with: one colour or a gradient of colour stops.
class Paint {
 public:
  struct Stop {
    float t;
    Color color;
  };

  // One colour everywhere.
  static Paint Solid(Color color);
  // Colour changes along the line from `from` (stop 0) to `to` (stop 1).
  static Paint Linear(Vector2 from, Vector2 to, std::vector<Stop> stops);
  static Paint Linear(Vector2 from, Color a, Vector2 to, Color b);
  // Colour changes with the distance from `center` (stop 0) to `radius` (stop 1).
  static Paint Radial(Vector2 center, float radius, std::vector<Stop> stops);
  static Paint Radial(Vector2 center, float radius, Color inner, Color outer);

  // The colour at a pixel position; straight alpha.
  Color At(Vector2 p) const;
  // Whether every row of pixels gets the same colours (the colour changes only across x).
  bool SameInEveryRow() const;
  // Whether the colour is constant along each row (it changes only with y).
  bool SameAlongRows() const;

 private:
  enum class Kind { Solid, Linear, Radial };
  Kind kind_ = Kind::Solid;
  Vector2 origin_, axis_;  // axis scaled so that dot(p - origin, axis) is t
  float radius_ = 1;
  std::vector<Stop> stops_;
};

// Colour helpers for the art: from 0-255 components, and lighter or darker shades.
Color Rgb(int r, int g, int b, float a = 1.f);
Color Lighter(Color c, float amount);
Color Darker(Color c, float amount);
Color WithAlpha(Color c, float a);
