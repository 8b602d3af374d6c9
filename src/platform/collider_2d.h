#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render_registry.h"

// A 2-D shape for point hit tests, placed by its object's world position,
// rotation and scale. Only active, enabled colliders are hit.
class Collider2D : public Component {
 public:
  Vector2 offset;  // centre of the shape in the object's local space

  // True when the world point lies inside the shape (edges included).
  virtual bool OverlapPoint(Vector2 worldPoint) const = 0;
  // Centre of the shape in the world.
  Vector2 worldCenter() const;

 private:
  Registration<Collider2D> registration_{this, &RenderRegistry::colliders};
};
