#pragma once

#include <functional>
#include <vector>

#include "platform/ref.h"
#include "platform/ui_selectable.h"

class RectTransform;

// A horizontal slider with a value in 0..1, set by pressing on it and dragging
// (left edge 0, right edge 1, the drag goes on outside its rectangle). Its
// fill rectangle stretches from the left to the value; its handle sits at the value.
class UISlider : public UISelectable {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  std::vector<std::function<void(float)>> onValueChanged;

  float value() const { return value_; }
  // Sets the value (clamped to 0..1); tells the listeners when it changed.
  void SetValue(float value);
  // Sets the value without telling the listeners.
  void SetValueWithoutNotify(float value);
  // The value of a screen point along the slider's rectangle.
  float ValueAt(Vector2 screenPoint) const;

  void OnEnable() override;
  void OnPointerDown(Vector2 screenPoint) override;
  void OnPointerDrag(Vector2 screenPoint) override;

 private:
  void UpdateVisuals();

  float value_ = 0;
};
