#include "platform/sprite_renderer.h"

#include "platform/game_object.h"

void SpriteRenderer::AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const {
  DrawItem item;
  item.kind = DrawItem::Kind::Sprite;
  PlaceQuad(item, view.worldToScreen * transform().LocalToWorld(), size, pivot, flipX, flipY);
  // The rectangle's diagonal bounds it whatever the pivot and rotation.
  if (!view.Touches(item.position, item.size.magnitude())) return;
  item.sprite = sprite;
  item.color = color_;
  out.push_back(std::move(item));
}
