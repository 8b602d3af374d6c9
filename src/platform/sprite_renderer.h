#pragma once

#include <cstdint>
#include <string>

#include "platform/renderer.h"
#include "platform/sprite_name.h"
#include "platform/tintable.h"

// A picture from the content, `size` world units large before its object's
// scale, placed with its pivot at the object's position.
class SpriteRenderer : public Renderer, public Tintable {
 public:
  std::string sprite;  // content name; "" draws a plain rectangle of the colour
  Vector2 size{1, 1};
  Vector2 pivot{0.5f, 0.5f};  // 0..1 from the picture's bottom-left
  bool flipX = false;
  bool flipY = false;

  SpriteRenderer() { isSprite_ = true; }

  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  void AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const override;
  // The same item with `sorting`'s fields and clip written as it is made (the
  // draw list builder's walk, which would otherwise go over it again for
  // them); without, they keep an item's first values.
  void AppendSorted(const RenderView& view, const ItemSorting* sorting,
                    std::vector<DrawItem>& out) const;

 private:
  // The rectangle placed last time and what it was placed from (the stamps
  // of the world map and the view, the linear part of the map to the screen
  // and this sprite's geometry as bits): a sprite that did not move keeps its
  // rectangle without placing it again, and one that only moved keeps all
  // but its point.
  struct Placement {
    uint64_t world = 0;  // 0: nothing placed yet
    uint64_t view = 0;
    FloatBits<4> linear;
    FloatBits<4> from;
    bool flipX = false, flipY = false;
    QuadPlacement quad;
    float reach = 0;  // the rectangle's diagonal
  };

  Color color_ = Color::White();
  mutable Placement placed_;
  mutable SpriteName shownName_;  // `sprite`, as last drawn
};
