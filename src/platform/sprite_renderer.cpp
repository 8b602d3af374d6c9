#include "platform/sprite_renderer.h"

#include "platform/game_object.h"

void SpriteRenderer::AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const {
  // Placed where it will stay, so a frame moves no items around.
  DrawItem& item = out.emplace_back();
  item.kind = DrawItem::Kind::Sprite;
  PlaceQuad(item, view.worldToScreen * transform().LocalToWorld(), size, pivot, flipX, flipY);
  // The rectangle's diagonal bounds it whatever the pivot and rotation.
  if (!view.Touches(item.position, item.size.magnitude())) {
    out.pop_back();
    return;
  }
  item.sprite = sprite;
  item.color = color_;
}
