#include "platform/sprite_renderer.h"

#include "platform/game_object.h"

void SpriteRenderer::AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const {
  AppendSorted(view, nullptr, out);
}

void SpriteRenderer::AppendSorted(const RenderView& view, const ItemSorting* sorting,
                                  std::vector<DrawItem>& out) const {
  const Transform& t = gameObject()->transform();
  const uint64_t world = t.WorldStamp();
  const auto from = FloatBits<4>::Of(size.x, size.y, pivot.x, pivot.y);
  Placement& p = placed_;
  const bool sameShape = p.from == from && p.flipX == flipX && p.flipY == flipY;
  if (p.world != world || view.stamp == 0 || p.view != view.stamp || !sameShape) {
    const Affine2 toScreen = view.worldToScreen * t.LocalToWorld();
    const auto linear = FloatBits<4>::Of(toScreen.a, toScreen.b, toScreen.c, toScreen.d);
    if (p.world != 0 && sameShape && p.linear == linear) {
      // Only moved (a falling chip): all but the point comes from the map's
      // linear part, the sprite's geometry and its flips.
      p.quad.position = {toScreen.tx, toScreen.ty};
    } else {
      p.quad = PlaceRect(toScreen, size, pivot, flipX, flipY);
      p.linear = linear;
      p.from = from;
      p.flipX = flipX;
      p.flipY = flipY;
      // The rectangle's diagonal bounds it whatever the pivot and rotation.
      p.reach = p.quad.size.magnitude();
    }
    p.world = world;
    p.view = view.stamp;
  }
  if (!view.Touches(p.quad.position, p.reach)) return;
  DrawItem& item = out.emplace_back();
  item.kind = DrawItem::Kind::Sprite;
  PutQuad(item, p.quad);
  shownName_.Follow(sprite);
  item.sprite = shownName_;
  item.color = color_;
  if (!sorting) return;
  item.camera = sorting->camera;
  item.sortingLayer = sorting->layer;
  item.sortingOrder = sorting->order;
  if (sorting->clip) {
    item.clipped = true;
    item.clip = *sorting->clip;
  }
}
