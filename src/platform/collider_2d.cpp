/*
 * Finds the shape's world centre by mapping its local offset through the object's transform.
 */
#include "platform/collider_2d.h"

#include "platform/game_object.h"

Vector2 Collider2D::worldCenter() const {
  return transform().LocalToWorld().Apply(offset);
}
