#pragma once

#include "platform/collider_2d.h"

// A circle of `radius` local units around `offset`. It stays a circle under a
// stretching scale: its world radius follows the larger scale axis.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;

  bool OverlapPoint(Vector2 worldPoint) const override;
  // Radius in world units.
  float worldRadius() const;
};
