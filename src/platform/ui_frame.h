#pragma once

#include <array>
#include <optional>

#include "platform/math.h"
#include "platform/rect.h"

class GameObject;

// Where an interface object lies on the screen: its rectangle in its own
// local space (the origin at its pivot) and the map from there to pixels.
struct UIFrame {
  Affine2 toScreen;
  Rect rect;

  bool operator==(const UIFrame&) const = default;

  // A point of the rectangle on the screen: (0, 0) bottom-left, (1, 1) top-right.
  Vector2 ScreenPoint(Vector2 uv) const { return toScreen.Apply(rect.PointAt(uv)); }
  // A screen point in the frame's local space; none when the frame is squashed flat.
  std::optional<Vector2> ToLocal(Vector2 screenPoint) const;
  // True when a screen point lies inside the (possibly turned) rectangle.
  bool Contains(Vector2 screenPoint) const;
  // Corners on the screen: bottom-left, bottom-right, top-right, top-left.
  std::array<Vector2, 4> ScreenCorners() const;
  // The smallest screen rectangle holding the corners.
  Rect ScreenBounds() const;

  // The frame of an object: the screen of its canvas when it holds the
  // outermost canvas, otherwise laid out inside its parent's frame (the whole
  // screen, in pixels, above the top of the hierarchy).
  static UIFrame Of(const GameObject& object);
  // The frame of `object` laid out inside its parent's frame: by its
  // RectTransform, or, without one, the parent's rectangle moved, turned and
  // scaled by the object's transform.
  static UIFrame Place(const GameObject& object, const UIFrame& parent);
};
