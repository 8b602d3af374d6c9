#pragma once

#include "platform/collider_2d.h"

// A rectangle of `size` local units around `offset`; turns and stretches with
// its object, so a rotated box is hit only inside its rotated outline.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};

  bool OverlapPoint(Vector2 worldPoint) const override;
};
