/*
 * Works out where interface objects lie in screen pixels. Of climbs to the nearest root canvas or
 * the top of the hierarchy, then places each level inside the one above on the way back down. Hit
 * tests go the other way, bringing the screen point into the frame's local space, where the
 * rectangle is upright.
 */
#include "platform/ui_frame.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/rect_transform.h"
#include "platform/screen.h"

std::optional<Vector2> UIFrame::ToLocal(Vector2 screenPoint) const {
  // The determinant is the map's area scale. With a scale of 0 on one axis it is 0 and there is no
  // inverse, so Contains answers false.
  if (std::fabs(toScreen.a * toScreen.d - toScreen.b * toScreen.c) < 1e-12f) return std::nullopt;
  return toScreen.Inverse().Apply(screenPoint);
}

bool UIFrame::Contains(Vector2 screenPoint) const {
  std::optional<Vector2> local = ToLocal(screenPoint);
  return local && rect.Contains(*local);
}

std::array<Vector2, 4> UIFrame::ScreenCorners() const {
  return {ScreenPoint({0, 0}), ScreenPoint({1, 0}), ScreenPoint({1, 1}), ScreenPoint({0, 1})};
}

Rect UIFrame::ScreenBounds() const {
  auto corners = ScreenCorners();
  // A turned frame may have any corner outermost: a square of side 2 turned by 45 degrees has
  // bounds about 2.83 wide.
  Vector2 low = corners[0], high = corners[0];
  for (Vector2 c : corners) {
    low = {std::min(low.x, c.x), std::min(low.y, c.y)};
    high = {std::max(high.x, c.x), std::max(high.y, c.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

UIFrame UIFrame::Of(const GameObject& object) {
  if (const auto* canvas = static_cast<const Canvas*>(object.FirstOfUIKind(kUICanvas));
      canvas && canvas->isRootCanvas())
    return canvas->RootFrame();
  UIFrame parent;
  if (object.parent())
    parent = Of(*object.parent());
  else
    parent.rect = {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  return Place(object, parent);
}

UIFrame UIFrame::Place(const GameObject& object, const UIFrame& parent) {
  if (const auto* rect = static_cast<const RectTransform*>(object.FirstOfUIKind(kUIRect)))
    return rect->Place(parent);
  const Transform& t = object.transform();
  return {parent.toScreen * Affine2::TRS(t.localPosition.xy(), t.localRotation, t.localScale.xy()),
          parent.rect};
}
