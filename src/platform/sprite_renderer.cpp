#include "platform/sprite_renderer.h"

#include "platform/game_object.h"

void SpriteRenderer::AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const {
  const uint64_t world = transform().WorldStamp();
  const Affine2& v = view.worldToScreen;
  const auto from = FloatBits<4>::Of(size.x, size.y, pivot.x, pivot.y);
  Placement& p = placed_;
  if (p.world != world || view.stamp == 0 || p.view != view.stamp || p.from != from ||
      p.flipX != flipX || p.flipY != flipY) {
    DrawItem quad;
    PlaceQuad(quad, v * transform().LocalToWorld(), size, pivot, flipX, flipY);
    p = {world, view.stamp, from, flipX, flipY, quad.position, quad.size, quad.pivot, quad.rotation,
         quad.flipX, quad.flipY,
         // The rectangle's diagonal bounds it whatever the pivot and rotation.
         quad.size.magnitude()};
  }
  if (!view.Touches(p.position, p.reach)) return;
  DrawItem& item = out.emplace_back();
  item.kind = DrawItem::Kind::Sprite;
  item.position = p.position;
  item.size = p.size;
  item.pivot = p.pivot;
  item.rotation = p.rotation;
  item.flipX = p.shownFlipX;
  item.flipY = p.shownFlipY;
  shownName_.Follow(sprite);
  item.sprite = shownName_;
  item.color = color_;
}
