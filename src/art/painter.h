#pragma once

#include <vector>

#include "art/image.h"
#include "art/paint.h"
#include "art/shape.h"

// A small software painter: fills figures with anti-aliased edges onto a
// floating-point canvas, blending each layer over what is already there.
class Painter {
 public:
  Painter(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  Vector2 center() const { return {width_ * 0.5f, height_ * 0.5f}; }

  // Paints the inside of `shape`; `feather` is the width of the soft edge in pixels.
  void Fill(const Shape& shape, const Paint& paint, float feather = 1.f);
  void Fill(const Shape& shape, Color color, float feather = 1.f);
  // Paints a band of `width` pixels along the edge of `shape`.
  void Stroke(const Shape& shape, float width, Color color);
  // Paints every pixel.
  void FillAll(const Paint& paint);
  // A soft dark copy of `shape` beneath what follows, shifted by `offset`.
  void Shadow(const Shape& shape, Vector2 offset, float blur, float opacity);
  // A glossy light on the upper part of `body`, fading downward.
  void Gloss(const Shape& body, float strength);

  // The canvas as RGBA8 with straight alpha.
  Image ToImage() const;

 private:
  // Calls paint(x, y, coverage) for every pixel the figure touches.
  template <typename F>
  void Cover(const Shape& shape, float feather, F&& paint);
  void Blend(int x, int y, Color c, float coverage);

  int width_, height_;
  std::vector<Color> canvas_;  // premultiplied alpha
};
