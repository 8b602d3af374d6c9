/*
 * Rasterises shapes onto a floating-point canvas from their signed distances. Fill hands the shape
 * to Cover, which finds the touched pixels and how much of each is covered, and Blend composites
 * them one by one. Stroke, Shadow and Gloss only derive shapes and paints and go through Fill,
 * while FillAll skips the shape test and blends directly. Call order decides what lies on top, and
 * ToImage converts the result without changing the canvas.
 */
#include "art/painter.h"

#include <algorithm>
#include <cmath>

namespace {

// Coverage is one half exactly on the edge and ramps over half a feather to each side. With
// feather 2 and distance 0.5, t is 0.25, which easing lowers to about 0.156.
float Coverage(float distance, float feather) {
  float t = std::clamp(0.5f - distance / feather, 0.f, 1.f);
  // Wide soft edges look better eased; one-pixel edges stay linear and crisp.
  return feather > 1.5f ? t * t * (3.f - 2.f * t) : t;
}

std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f);
}

}  // namespace

Painter::Painter(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      canvas_(static_cast<size_t>(width_) * height_, Color::Clear()) {}

template <typename F>
void Painter::Cover(const Shape& shape, float feather, F&& paint) {
  PixelBox box = shape.bounds().Grown(feather + 1.f);
  int x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
  int y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
  int x1 = std::min(width_, static_cast<int>(std::ceil(box.x1)));
  int y1 = std::min(height_, static_cast<int>(std::ceil(box.y1)));
  // Tiles far outside the edge are skipped and tiles deep inside are filled
  // without asking the shape per pixel; only tiles near the edge pay for it.
  constexpr int kTile = 8;
  // The first term is half the diagonal of a full tile, about 5.66 pixels; half the feather and a
  // margin of 2 follow. At feather 1 that gives about 8.16, so a centre distance beyond it settles
  // the whole tile at once.
  const float reach = kTile * 0.7072f + feather * 0.5f + 2.f;
  for (int ty = y0; ty < y1; ty += kTile) {
    for (int tx = x0; tx < x1; tx += kTile) {
      int ex = std::min(tx + kTile, x1), ey = std::min(ty + kTile, y1);
      float d = shape.Distance({(tx + ex) * 0.5f, (ty + ey) * 0.5f});
      if (d > reach) continue;
      bool inside = d < -reach;
      for (int y = ty; y < ey; ++y) {
        for (int x = tx; x < ex; ++x) {
          Vector2 p{x + 0.5f, y + 0.5f};
          float c = inside ? 1.f : Coverage(shape.Distance(p), feather);
          if (c > 0.f) paint(x, y, p, c);
        }
      }
    }
  }
}

void Painter::Blend(int x, int y, Color c, float coverage) {
  Color& dst = canvas_[static_cast<size_t>(y) * width_ + x];
  float a = std::clamp(c.a, 0.f, 1.f) * coverage;
  float keep = 1.f - a;
  // The incoming colour has straight alpha and is multiplied by a here, while dst is already
  // premultiplied and only needs scaling by keep.
  dst = {c.r * a + dst.r * keep, c.g * a + dst.g * keep, c.b * a + dst.b * keep, a + dst.a * keep};
}

void Painter::Fill(const Shape& shape, const Paint& paint, float feather) {
  // The lower limit keeps Coverage from dividing by zero.
  Cover(shape, std::max(feather, 0.25f),
        [&](int x, int y, Vector2 p, float c) { Blend(x, y, paint.At(p), c); });
}

void Painter::Fill(const Shape& shape, Color color, float feather) {
  Cover(shape, std::max(feather, 0.25f),
        [&](int x, int y, Vector2, float c) { Blend(x, y, color, c); });
}

void Painter::Stroke(const Shape& shape, float width, Color color) {
  Fill(shape.Outline(width), color);
}

void Painter::FillAll(const Paint& paint) {
  // Straight gradients repeat along one axis: work out one row or one colour a row.
  std::vector<Color> row(static_cast<size_t>(width_));
  bool sameRows = paint.SameInEveryRow();
  for (int x = 0; sameRows && x < width_; ++x)
    row[static_cast<size_t>(x)] = paint.At({x + 0.5f, 0.5f});
  for (int y = 0; y < height_; ++y) {
    if (!sameRows) {
      Color c = paint.SameAlongRows() ? paint.At({0.5f, y + 0.5f}) : Color{};
      for (int x = 0; x < width_; ++x)
        row[static_cast<size_t>(x)] = paint.SameAlongRows() ? c : paint.At({x + 0.5f, y + 0.5f});
    }
    for (int x = 0; x < width_; ++x) Blend(x, y, row[static_cast<size_t>(x)], 1.f);
  }
}

void Painter::Shadow(const Shape& shape, Vector2 offset, float blur, float opacity) {
  Fill(shape.Moved(offset), Color{0.f, 0.f, 0.05f, opacity}, std::max(blur, 1.f));
}

void Painter::Gloss(const Shape& body, float strength) {
  const PixelBox& b = body.bounds();
  float s = std::min(b.width(), b.height());
  float inset = std::max(1.f, s * 0.07f);
  Shape cap = Shape::Ellipse({b.center().x, b.y0 + b.height() * 0.28f},
                             {b.width() * 0.40f, b.height() * 0.26f});
  Shape gloss = body.Offset(-inset).Intersect(cap);
  Fill(gloss,
       Paint::Linear({0, b.y0}, Color{1, 1, 1, strength}, {0, b.y0 + b.height() * 0.52f},
                     Color{1, 1, 1, 0}),
       1.5f);
  // A small bright spot sells the roundness; on a wide face it sits near the left end.
  Vector2 spot{b.x0 + s * 0.32f + (b.width() - s) * 0.05f, b.y0 + b.height() * 0.27f};
  // For a face 100 wide and 20 high, s is 20 and the spot sits 6.4 + 4 = 10.4 from the left. The
  // intersection keeps it inside the rim.
  Fill(Shape::Circle(spot, s * 0.06f).Intersect(body.Offset(-inset)),
       Paint::Radial(spot, s * 0.06f, Color{1, 1, 1, strength * 1.4f}, Color{1, 1, 1, 0}), 1.5f);
}

Image Painter::ToImage() const {
  Image image(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      const Color& c = canvas_[static_cast<size_t>(y) * width_ + x];
      std::uint8_t* px = image.At(x, y);
      float a = std::clamp(c.a, 0.f, 1.f);
      // Undoes the premultiplication; fully transparent pixels become black with zero alpha
      // instead of dividing by zero.
      float inv = a > 1e-6f ? 1.f / a : 0.f;
      px[0] = ToByte(c.r * inv);
      px[1] = ToByte(c.g * inv);
      px[2] = ToByte(c.b * inv);
      px[3] = ToByte(a);
    }
  }
  return image;
}
