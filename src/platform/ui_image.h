#pragma once

#include <string>

#include "platform/ui_graphic.h"

// A picture filling its object's rectangle.
class UIImage : public UIGraphic {
 public:
  std::string sprite;  // content name; "" fills the rectangle with the colour

  void AppendDrawItem(const UIFrame& frame, std::vector<DrawItem>& out) const override;
};
