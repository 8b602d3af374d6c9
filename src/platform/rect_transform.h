#pragma once

#include <array>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/rect.h"
#include "platform/ui_frame.h"

// Layout of an interface object inside its parent's rectangle, in canvas
// units. The anchors pick a part of the parent's rectangle (0..1 of it); the
// object's rectangle is that part grown by `sizeDelta`, and its pivot sits
// `anchoredPosition` away from the anchors' point at the pivot's fraction.
// The object's Transform comes on top: its local position is an extra offset
// and its rotation and scale turn about the pivot, so animation clips move
// laid-out panels.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100, 100};

  // Anchors to the whole parent rectangle (size and position 0).
  void Stretch();
  // The frame of this object inside `parent`'s frame.
  UIFrame Place(const UIFrame& parent) const;
  // The object's rectangle in its own space, canvas units (origin at the pivot).
  Rect rect() const;
  // Corners on the screen in pixels: bottom-left, bottom-right, top-right, top-left.
  std::array<Vector2, 4> GetScreenCorners() const;
  // The screen rectangle in pixels holding the corners.
  Rect GetScreenRect() const;
  // The rectangle's centre on the screen in pixels.
  Vector2 screenCenter() const;
};
