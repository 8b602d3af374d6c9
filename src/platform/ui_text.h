#pragma once

#include <string>

#include "platform/text_anchor.h"
#include "platform/ui_graphic.h"

// Text laid out in its object's rectangle. Not a raycast target unless asked,
// so labels on buttons and over the board never catch the pointer.
class UIText : public UIGraphic {
 public:
  UIText() { raycastTarget = false; }

  std::string text;
  int fontSize = 40;  // canvas units: height of one line
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;  // break lines at the rectangle's width

  void AppendDrawItem(const UIFrame& frame, std::vector<DrawItem>& out) const override;
};
