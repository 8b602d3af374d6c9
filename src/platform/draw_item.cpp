#include "platform/draw_item.h"

std::array<Vector2, 4> DrawItem::Corners() const {
  float r = rotation * Mathf::Deg2Rad;
  Vector2 ax{std::cos(r), std::sin(r)};
  Vector2 ay{-ax.y, ax.x};
  Vector2 bottomLeft = position - ax * (pivot.x * size.x) - ay * (pivot.y * size.y);
  Vector2 bottomRight = bottomLeft + ax * size.x;
  return {bottomLeft, bottomRight, bottomRight + ay * size.y, bottomLeft + ay * size.y};
}

QuadPlacement PlaceRect(const Affine2& localToScreen, Vector2 size, Vector2 pivot, bool flipX,
                        bool flipY) {
  // A flip mirrors the local axis about the pivot, like a scale of -1 there.
  Vector2 axisX{localToScreen.a, localToScreen.b};
  Vector2 axisY{localToScreen.c, localToScreen.d};
  if (flipX) axisX = axisX * -1.f;
  if (flipY) axisY = axisY * -1.f;
  // A mirroring map is shown as an unmirrored one with the picture flipped;
  // the pivot moves to the mirrored side so the rectangle stays in place. A
  // flip asked for in y alone stays a flip in y, any other mirror becomes one in x.
  bool mirrored = axisX.x * axisY.y - axisX.y * axisY.x < 0;
  bool mirrorY = mirrored && flipY && !flipX;
  if (mirrorY) {
    axisY = axisY * -1.f;
    pivot.y = 1 - pivot.y;
  } else if (mirrored) {
    axisX = axisX * -1.f;
    pivot.x = 1 - pivot.x;
  }
  QuadPlacement placed;
  placed.position = {localToScreen.tx, localToScreen.ty};
  placed.rotation = axisX.y == 0 && axisX.x > 0 ? 0 : std::atan2(axisX.y, axisX.x) * Mathf::Rad2Deg;
  placed.unitHeight = axisY.magnitude();
  placed.size = {size.x * axisX.magnitude(), size.y * placed.unitHeight};
  placed.pivot = pivot;
  placed.flipX = mirrored && !mirrorY;
  placed.flipY = mirrorY;
  return placed;
}

float PlaceQuad(DrawItem& item, const Affine2& localToScreen, Vector2 size, Vector2 pivot,
                bool flipX, bool flipY) {
  const QuadPlacement placed = PlaceRect(localToScreen, size, pivot, flipX, flipY);
  PutQuad(item, placed);
  return placed.unitHeight;
}
