#include "platform/ui_text.h"

void UIText::AppendDrawItem(const UIFrame& frame, std::vector<DrawItem>& out) const {
  if (text.empty()) return;
  DrawItem item;
  item.kind = DrawItem::Kind::UIText;
  float pixelsPerUnit = PlaceInFrame(item, frame);
  item.SetLabel({text, static_cast<float>(fontSize) * pixelsPerUnit, alignment,
                 AlignmentOf(alignment), wrap});
  item.color = color();
  out.push_back(std::move(item));
}
