/*
 * Computes an interface object's frame from its parent's and answers screen queries through
 * UIFrame, working the frame out anew on each call.
 */
#include "platform/rect_transform.h"

#include "platform/game_object.h"

void RectTransform::Stretch() {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  anchoredPosition = {0, 0};
  sizeDelta = {0, 0};
}

UIFrame RectTransform::Place(const UIFrame& parent) const {
  Vector2 low = parent.rect.PointAt(anchorMin);
  Vector2 high = parent.rect.PointAt(anchorMax);
  // In a parent spanning x 0 to 200, anchors 0 and 1 with sizeDelta -20 give width 180; pivot 0.5
  // puts the anchor point at 100 and the local rectangle from -90 to 90.
  Vector2 size = high - low + sizeDelta;
  Vector2 anchorPoint{Mathf::LerpUnclamped(low.x, high.x, pivot.x),
                      Mathf::LerpUnclamped(low.y, high.y, pivot.y)};
  const Transform& t = transform();
  Vector2 at = anchorPoint + anchoredPosition + t.localPosition.xy();
  return {parent.toScreen * Affine2::TRS(at, t.localRotation, t.localScale.xy()),
          {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}};
}

Rect RectTransform::rect() const {
  return UIFrame::Of(*gameObject()).rect;
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
  return UIFrame::Of(*gameObject()).ScreenCorners();
}

Rect RectTransform::GetScreenRect() const {
  return UIFrame::Of(*gameObject()).ScreenBounds();
}

Vector2 RectTransform::screenCenter() const {
  return UIFrame::Of(*gameObject()).ScreenPoint({0.5f, 0.5f});
}
