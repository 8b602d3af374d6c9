#pragma once

#include <cstdint>
#include <string>

#include "platform/kept_placement.h"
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
  Color color_ = Color::White();
  mutable SpriteName shownName_;  // `sprite`, as last drawn
  mutable KeptPlacement placed_;
};
