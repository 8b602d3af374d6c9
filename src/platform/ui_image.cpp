/*
 * Appends one draw item covering the frame, after bringing the kept sprite name up to date.
 */
#include "platform/ui_image.h"

void UIImage::AppendDrawItem(const UIFrame& frame, std::vector<DrawItem>& out) const {
  DrawItem item;
  item.kind = DrawItem::Kind::UIImage;
  PlaceInFrame(item, frame);
  shownName_.Follow(sprite);
  item.sprite = shownName_;
  item.color = color();
  out.push_back(std::move(item));
}
