#pragma once

#include <string>

#include "platform/sprite_name.h"
#include "platform/ui_graphic.h"

// A picture filling its object's rectangle.
class UIImage : public UIGraphic {
 public:
  std::string sprite;  // content name; "" fills the rectangle with the colour

  void AppendDrawItem(const UIFrame& frame, std::vector<DrawItem>& out) const override;

 private:
  mutable SpriteName shownName_;  // `sprite`, as last drawn
};
