/*
 * Paints each face in layers from back to front: a grown or shifted darker copy of a shape goes
 * down first and the shape then covers most of it, so only a rim stays visible. Measures are
 * fractions of the painter's sides, and no state is kept between calls.
 */
#include "art/hud_art.h"

#include <algorithm>

namespace HudArt {

namespace {
float Short(const Painter& p) {
  return static_cast<float>(std::min(p.width(), p.height()));
}
}  // namespace

void DrawHudPlate(Painter& p) {
  const float s = Short(p);
  const float w = static_cast<float>(p.width());
  const float h = static_cast<float>(p.height());
  // The inset leaves room for the gold rim: at s = 100 the plate stops 4 px from the sides and the
  // rim takes 2.5 of them.
  const Shape plate =
      Shape::RoundedRect(p.center(), {w * 0.5f - s * 0.04f, h * 0.5f - s * 0.06f}, s * 0.22f);
  p.Shadow(plate, {0, s * 0.03f}, s * 0.05f, 0.5f);
  p.Fill(plate.Offset(s * 0.025f), Rgb(255, 214, 120, 0.9f));
  p.Fill(plate, Paint::Linear({0, 0}, Rgb(92, 44, 120, 0.92f), {0, h}, Rgb(54, 24, 80, 0.92f)));
  // A soft highlight along the top edge, as on candy glass.
  p.Fill(Shape::RoundedRect({p.center().x, h * 0.2f}, {w * 0.5f - s * 0.14f, h * 0.08f}, h * 0.08f),
         Rgb(255, 255, 255, 0.12f), 2.f);
}

void DrawNotch(Painter& p) {
  const float w = static_cast<float>(p.width());
  const float h = static_cast<float>(p.height());
  const Shape notch = Shape::RoundedRect(p.center(), {w * 0.3f, h * 0.46f}, w * 0.3f);
  p.Fill(notch.Offset(w * 0.1f), Rgb(52, 30, 84));
  p.Fill(notch, Paint::Linear({0, 0}, Rgb(255, 250, 230), {0, h}, Rgb(255, 210, 120)));
}

void DrawRoundButton(Painter& p) {
  const float s = Short(p);
  const Vector2 c = p.center();
  const Color pink = Rgb(255, 110, 170);
  const Shape disc = Shape::Circle(c, s * 0.44f);
  p.Shadow(disc, {0, s * 0.04f}, s * 0.05f, 0.5f);
  p.Fill(disc.Moved({0, s * 0.04f}), Darker(pink, 0.45f));
  p.Fill(disc, Rgb(255, 255, 255));
  const Shape face = disc.Offset(-s * 0.05f);
  // The gradient ends 0.4 s from the centre, just past the face's radius of 0.39 s.
  p.Fill(face, Paint::Linear({0, c.y - s * 0.4f}, Lighter(pink, 0.3f), {0, c.y + s * 0.4f},
                             Darker(pink, 0.2f)));
  p.Gloss(face, 0.45f);
}

void DrawPauseIcon(Painter& p) {
  const float s = Short(p);
  const Vector2 c = p.center();
  // At s = 100 each bar spans 6 to 24 px from the centre; outlines add 3 px, leaving 6 px between
  // them.
  for (float side : {-1.f, 1.f}) {
    const Shape bar =
        Shape::RoundedRect({c.x + side * s * 0.15f, c.y}, {s * 0.09f, s * 0.3f}, s * 0.06f);
    p.Fill(bar.Offset(s * 0.03f), Rgb(110, 20, 60, 0.8f));
    p.Fill(bar, Rgb(255, 255, 255));
  }
}

}  // namespace HudArt
