#include "art/map_art.h"

#include <cmath>
#include <functional>

#include "art/map_scenery.h"

namespace MapArt {

namespace {

float PathX(float y, float width, float height) {
  return width * 0.5f + width * 0.22f * std::sin(2.f * Mathf::PI * 2.f * y / height);
}

// Paints `draw` at `y` and, near an edge, once more a whole picture away, so it
// wraps round the seam.
void Wrapped(float y, float reach, float height, const std::function<void(float)>& draw) {
  draw(y);
  if (y - reach < 0) draw(y + height);
  if (y + reach > height) draw(y - height);
}

// The background's bushes catch the light on their top clump.
void DrawShinyBush(Painter& p, Vector2 at, float r) {
  DrawBush(p, at, r, Rgb(70, 160, 90));
  p.Fill(Shape::Circle({at.x - r * 0.2f, at.y - r * 0.45f}, r * 0.22f), Color{1, 1, 1, 0.18f}, 2.f);
}

}  // namespace

void DrawMapBackground(Painter& p, float cell) {
  float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  // Soft meadow, a little brighter along the middle.
  p.FillAll(Paint::Linear(
      {0, 0}, {w, 0},
      {{0, Rgb(120, 196, 150)}, {0.5f, Rgb(168, 226, 170)}, {1, Rgb(120, 196, 150)}}));
  // Gentle bands of light that repeat with the picture.
  Color light{1, 1, 0.9f, 0.14f}, none{1, 1, 0.9f, 0};
  p.FillAll(Paint::Linear({0, 0}, {0, h},
                          {{0, none}, {0.25f, light}, {0.5f, none}, {0.75f, light}, {1, none}}));
  // The winding path: its distance is measured across the curve, which is
  // close enough for a gentle bend and far cheaper than a chain of segments.
  auto path = [w, h](float radius) {
    return Shape(
        [=](Vector2 q) {
          float slope = w * 0.22f * 4.f * Mathf::PI / h * std::cos(2.f * Mathf::PI * 2.f * q.y / h);
          return std::fabs(q.x - PathX(q.y, w, h)) / std::sqrt(1.f + slope * slope) - radius;
        },
        PixelBox{w * 0.28f - radius, 0, w * 0.72f + radius, h});
  };
  Color sand = Rgb(246, 228, 180);
  p.Fill(path(cell * 0.48f), Rgb(110, 170, 110, 0.8f), 2.f);
  p.Fill(path(cell * 0.42f), sand, 1.5f);
  constexpr int kSegments = 64;
  for (int i = 0; i < kSegments; i += 2) {
    float y = h * (i + 0.5f) / kSegments;
    p.Fill(Shape::Circle({PathX(y, w, h), y}, cell * 0.07f), Rgb(230, 200, 140, 0.7f));
  }
  // Scenery, kept off the path.
  Scatter rnd(20240611u);
  const Color petals[] = {Rgb(255, 255, 255), Rgb(255, 170, 200), Rgb(200, 180, 255),
                          Rgb(255, 200, 120)};
  int placed = 0;
  for (int tries = 0; tries < 400 && placed < 40; ++tries) {
    float x = rnd.Next() * w, y = rnd.Next() * h;
    float kind = rnd.Next();
    float size = cell * (kind < 0.35f ? 0.45f + 0.3f * rnd.Next() : 0.1f + 0.06f * rnd.Next());
    if (std::fabs(x - PathX(y, w, h)) < cell * 0.6f + size) continue;
    Color petal = petals[placed % 4];
    ++placed;
    Wrapped(y, size * 1.5f, h, [&](float yy) {
      if (kind < 0.35f)
        DrawShinyBush(p, {x, yy}, size);
      else
        DrawFlower(p, {x, yy}, size, petal);
    });
  }
}

}  // namespace MapArt
