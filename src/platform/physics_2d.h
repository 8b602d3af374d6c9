#pragma once

#include <vector>

#include "platform/math.h"

class Collider2D;

// Point hit tests against every active, enabled 2-D collider.
//
// When several colliders hold the point, the best is the one nearest the
// camera (lowest world z); among equals, the one whose centre is closest to
// the point (so where neighbouring cells overlap at their edges the finger
// picks the cell it is most inside); then the newest.
class Physics2D {
 public:
  // The best collider at a world point, or nullptr.
  static Collider2D* OverlapPoint(Vector2 point);
  // Every collider at a world point, best first.
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point);
};
