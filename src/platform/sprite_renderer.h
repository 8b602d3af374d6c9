#pragma once

#include <string>

#include "platform/renderer.h"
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

  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  void AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const override;

 private:
  Color color_ = Color::White();
};
