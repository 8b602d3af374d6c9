#include "platform/ui_graphic.h"

float UIGraphic::PlaceInFrame(DrawItem& item, const UIFrame& frame) {
  const Rect& r = frame.rect;
  // The frame's origin is the pivot; find it as a fraction of the rectangle.
  Vector2 pivot = r.width != 0 && r.height != 0 ? Vector2{-r.x / r.width, -r.y / r.height}
                                                : Vector2{0.5f, 0.5f};
  return PlaceQuad(item, frame.toScreen, {r.width, r.height}, pivot);
}
