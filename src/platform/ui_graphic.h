#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/draw_item.h"
#include "platform/tintable.h"
#include "platform/ui_frame.h"

// Base of what an interface object shows. Needs a RectTransform on its object
// and a canvas above it to be drawn. A raycast target catches the pointer:
// the pointer over it is "over the interface", and a press on it goes to the
// nearest button or slider at or above it.
class UIGraphic : public Component, public Tintable {
 public:
  bool raycastTarget = true;

  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  // Appends what this graphic shows in `frame` (screen pixels).
  virtual void AppendDrawItem(const UIFrame& frame, std::vector<DrawItem>& out) const = 0;

 protected:
  // Places `item`'s rectangle on `frame`; returns pixels per canvas unit of height.
  static float PlaceInFrame(DrawItem& item, const UIFrame& frame);

 private:
  Color color_ = Color::White();
};
