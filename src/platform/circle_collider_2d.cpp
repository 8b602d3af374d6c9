/*
 * Compares the point's distance from worldCenter with the world radius; absolute scales keep that
 * radius from turning negative on mirrored objects.
 */
#include "platform/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"

float CircleCollider2D::worldRadius() const {
  Vector2 scale = transform().lossyScale();
  return radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

bool CircleCollider2D::OverlapPoint(Vector2 worldPoint) const {
  return Vector2::Distance(worldPoint, worldCenter()) <= worldRadius();
}
