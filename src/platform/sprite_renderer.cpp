/*
 * Turns a sprite into at most one quad item per call; the plain call passes no sorting to
 * AppendSorted, so both ways share the same placement and culling.
 */
#include "platform/sprite_renderer.h"

#include "platform/game_object.h"

void SpriteRenderer::AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const {
  AppendSorted(view, nullptr, out);
}

void SpriteRenderer::AppendSorted(const RenderView& view, const ItemSorting* sorting,
                                  std::vector<DrawItem>& out) const {
  const QuadPlacement& quad =
      placed_.Place(gameObject()->transform(), view, size, pivot, flipX, flipY);
  // Tested before the item is made, so a sprite out of view leaves `out` untouched.
  if (!view.Touches(quad.position, placed_.reach())) return;
  DrawItem& item = out.emplace_back();
  item.kind = DrawItem::Kind::Sprite;
  PutQuad(item, quad);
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
