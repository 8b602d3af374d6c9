/*
 * Hit-tests a box by taking the world point back into local space, where the box is unrotated and
 * half-size comparisons are enough.
 */
#include "platform/box_collider_2d.h"

#include <cmath>

#include "platform/game_object.h"

bool BoxCollider2D::OverlapPoint(Vector2 worldPoint) const {
  Affine2 toWorld = transform().LocalToWorld();
  // A box squashed to nothing cannot be hit.
  if (std::fabs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) return false;
  Vector2 local = toWorld.Inverse().Apply(worldPoint) - offset;
  return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}
