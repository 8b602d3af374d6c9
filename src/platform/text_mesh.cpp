#include "platform/text_mesh.h"

#include "platform/game_object.h"

void TextMesh::AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const {
  if (text.empty()) return;
  DrawItem item;
  item.kind = DrawItem::Kind::Text;
  float pixelsPerUnit =
      PlaceQuad(item, view.worldToScreen * transform().LocalToWorld(), {0, 0}, {0.5f, 0.5f});
  item.SetLabel({text, lineHeight() * pixelsPerUnit, anchor, alignment, false});
  item.color = color_;
  out.push_back(std::move(item));
}
