/*
 * Turns a text component into one draw item, or none for empty text, with the font size scaled to
 * pixels: 40 units at 1.5 pixels per unit become 60.
 */
#include "platform/ui_text.h"

void UIText::AppendDrawItem(const UIFrame& frame, std::vector<DrawItem>& out) const {
  if (text.empty()) return;
  DrawItem item;
  item.kind = DrawItem::Kind::UIText;
  float pixelsPerUnit = PlaceInFrame(item, frame);
  TextLabel& label = item.EditLabel();
  label.text = text;
  label.fontSize = static_cast<float>(fontSize) * pixelsPerUnit;
  label.anchor = alignment;
  label.alignment = AlignmentOf(alignment);
  label.wrap = wrap;
  item.color = color();
  out.push_back(std::move(item));
}
