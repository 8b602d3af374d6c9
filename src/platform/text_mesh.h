#pragma once

#include <string>

#include "platform/kept_placement.h"
#include "platform/renderer.h"
#include "platform/text_anchor.h"
#include "platform/tintable.h"

// Text in the world (score bubbles and the like). One line is
// characterSize × fontSize / 10 world units high before the object's scale;
// `anchor` says which point of the text lies at the object's position.
class TextMesh : public Renderer, public Tintable {
 public:
  std::string text;
  int fontSize = 10;
  float characterSize = 1;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  TextAlignment alignment = TextAlignment::Center;

  // World units of one line of text, before the object's scale.
  float lineHeight() const { return characterSize * fontSize * 0.1f; }

  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  void AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const override;

 private:
  Color color_ = Color::White();
  // Kept placed while its world map and the view stay, like a sprite.
  mutable KeptPlacement placed_;
};
