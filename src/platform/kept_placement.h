#pragma once

#include <cstdint>

#include "platform/draw_item.h"
#include "platform/math.h"
#include "platform/render_view.h"
#include "platform/transform.h"

// A rectangle placed on the screen from an object's world map, kept with what
// it was placed from (the stamps of the world map and the view, the linear
// part of the map to the screen and the rectangle's geometry as bits): a
// renderer that did not move keeps its rectangle without placing it again,
// and one that only moved keeps all but its point. What a renderer that stays
// reads each frame comes first; `linear` only when it moved, so last.
class KeptPlacement {
 public:
  // The rectangle of `size` local units with its pivot at `transform`'s
  // origin, as `view` sees it now: exactly what PlaceRect gives.
  const QuadPlacement& Place(const Transform& transform, const RenderView& view, Vector2 size,
                             Vector2 pivot, bool flipX = false, bool flipY = false) {
    const uint64_t world = transform.WorldStamp();
    const auto from = FloatBits<4>::Of(size.x, size.y, pivot.x, pivot.y);
    const bool sameShape = from_ == from && flipX_ == flipX && flipY_ == flipY;
    if (world_ == world && view.stamp != 0 && view_ == view.stamp && sameShape) return quad_;
    return PlaceAgain(transform, view, size, pivot, flipX, flipY, world, sameShape);
  }
  // The rectangle's diagonal, which bounds it whatever the pivot and rotation.
  float reach() const { return reach_; }

 private:
  const QuadPlacement& PlaceAgain(const Transform& transform, const RenderView& view, Vector2 size,
                                  Vector2 pivot, bool flipX, bool flipY, uint64_t world,
                                  bool sameShape);

  uint64_t world_ = 0;  // 0: nothing placed yet
  uint64_t view_ = 0;
  FloatBits<4> from_;
  bool flipX_ = false, flipY_ = false;
  QuadPlacement quad_;
  float reach_ = 0;
  FloatBits<4> linear_;
};
