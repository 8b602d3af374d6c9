/*
 * Turns pointer positions into a value from 0 to 1 and shows it by moving anchors. Press and drag
 * go through ValueAt to SetValue, which stores the value and updates the anchors before it calls
 * the listeners.
 */
#include "platform/ui_slider.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui_frame.h"

void UISlider::SetValue(float value) {
  float before = value_;
  SetValueWithoutNotify(value);
  // Compared after clamping, so SetValue(1.5) on a slider already at 1 tells nobody.
  if (value_ == before) return;
  // The loop runs over a copy, so a listener may add or remove listeners without upsetting it.
  std::vector<std::function<void(float)>> listeners = onValueChanged;
  for (auto& listener : listeners)
    if (listener) listener(value_);
}

void UISlider::SetValueWithoutNotify(float value) {
  value_ = std::isnan(value) ? 0.f : Mathf::Clamp01(value);
  UpdateVisuals();
}

float UISlider::ValueAt(Vector2 screenPoint) const {
  UIFrame frame = UIFrame::Of(*gameObject());
  std::optional<Vector2> local = frame.ToLocal(screenPoint);
  // With no local point or no width there is nothing to measure, and the current value stays.
  // Otherwise, x = 50 in a rectangle from -100 with width 200 gives 0.75.
  if (!local || frame.rect.width <= 0) return value_;
  return Mathf::Clamp01((local->x - frame.rect.x) / frame.rect.width);
}

void UISlider::OnEnable() {
  UpdateVisuals();
}

void UISlider::OnPointerDown(Vector2 screenPoint) {
  if (IsInteractable()) SetValue(ValueAt(screenPoint));
}

void UISlider::OnPointerDrag(Vector2 screenPoint) {
  if (IsInteractable()) SetValue(ValueAt(screenPoint));
}

void UISlider::UpdateVisuals() {
  if (RectTransform* fill = fillRect.get()) fill->anchorMax.x = value_;
  if (RectTransform* handle = handleRect.get()) handle->anchorMin.x = handle->anchorMax.x = value_;
}
