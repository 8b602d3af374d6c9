#include "platform/kept_placement.h"

const QuadPlacement& KeptPlacement::PlaceAgain(const Transform& transform, const RenderView& view,
                                               Vector2 size, Vector2 pivot, bool flipX, bool flipY,
                                               uint64_t world, bool sameShape) {
  const auto from = FloatBits<4>::Of(size.x, size.y, pivot.x, pivot.y);
  const Affine2 toScreen = view.worldToScreen * transform.LocalToWorld();
  const auto linear = FloatBits<4>::Of(toScreen.a, toScreen.b, toScreen.c, toScreen.d);
  if (world_ != 0 && sameShape && linear_ == linear) {
    // Only moved (a falling chip, a rising score): all but the point comes
    // from the map's linear part, the geometry and the flips.
    quad_.position = {toScreen.tx, toScreen.ty};
  } else {
    quad_ = PlaceRect(toScreen, size, pivot, flipX, flipY);
    linear_ = linear;
    from_ = from;
    flipX_ = flipX;
    flipY_ = flipY;
    reach_ = quad_.size.magnitude();
  }
  world_ = world;
  view_ = view.stamp;
  return quad_;
}
