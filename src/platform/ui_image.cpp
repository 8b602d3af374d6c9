#include "platform/ui_image.h"

void UIImage::AppendDrawItem(const UIFrame& frame, std::vector<DrawItem>& out) const {
  DrawItem item;
  item.kind = DrawItem::Kind::UIImage;
  PlaceInFrame(item, frame);
  item.sprite = sprite;
  item.color = color();
  out.push_back(std::move(item));
}
