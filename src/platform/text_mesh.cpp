/*
 * Turns a non-empty text into one draw item whose font size is in pixels.
 */
#include "platform/text_mesh.h"

#include "platform/game_object.h"

void TextMesh::AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const {
  if (text.empty()) return;
  DrawItem& item = out.emplace_back();
  item.kind = DrawItem::Kind::Text;
  const QuadPlacement& quad = placed_.Place(gameObject()->transform(), view, {0, 0}, {0.5f, 0.5f});
  PutQuad(item, quad);
  const float pixelsPerUnit = quad.unitHeight;
  TextLabel& label = item.EditLabel();
  label.text = text;
  // With fontSize 10, characterSize 1 and 50 pixels per unit, this gives 50.
  label.fontSize = lineHeight() * pixelsPerUnit;
  label.anchor = anchor;
  label.alignment = alignment;
  item.color = color_;
}
