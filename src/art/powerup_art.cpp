/*
 * Paints the power-up pictures, scaled by the painter's width. The bombs that carry a colour first
 * let ChipArt draw the ordinary chip and then add their mark on top, while the colourless colour
 * bomb, the heart and the ladybird are complete figures with their own shadow. Small helpers
 * supply the parts that recur, such as the dark ball, the sprinkles and the sparkle. Nothing is
 * kept between calls except the constant ink colour, and later fills cover earlier ones.
 */
#include "art/powerup_art.h"

#include <cmath>

#include "art/chip_art.h"

namespace PowerupArt {

namespace {

const Color kInk = Rgb(28, 22, 48);

// Six coloured sprinkles in a ring: the colour bomb's mark.
void DrawSprinkles(Painter& p, Vector2 c, float ringRadius, float dotRadius) {
  for (int i = 0; i < ChipArt::kColorCount; ++i) {
    // Subtracting a quarter turn puts dot 0 at the top, and since y grows downward the rest follow
    // clockwise. The product is already a float before the division, so no fraction is lost.
    float a = Mathf::PI * 2.f * i / ChipArt::kColorCount - Mathf::PI / 2.f;
    Vector2 at{c.x + ringRadius * std::cos(a), c.y + ringRadius * std::sin(a)};
    Shape dot = Shape::Circle(at, dotRadius);
    p.Fill(dot.Offset(dotRadius * 0.35f), WithAlpha(kInk, 0.8f));
    p.Fill(dot, Lighter(ChipArt::BaseColor(i), 0.1f));
    p.Fill(Shape::Circle({at.x - dotRadius * 0.3f, at.y - dotRadius * 0.35f}, dotRadius * 0.35f),
           Color{1, 1, 1, 0.7f});
  }
}

void DrawDarkBall(Painter& p, Vector2 c, float r, float cell) {
  Shape ball = Shape::Circle(c, r);
  // A pale rim, unlike the dark outlines elsewhere, sets the dark ball off from what is behind it.
  // Its width follows the cell and not r, so it is equally wide on small and large balls.
  p.Fill(ball.Offset(cell * 0.025f), WithAlpha(Rgb(255, 255, 255), 0.85f));
  p.Fill(ball, Paint::Radial({c.x - r * 0.35f, c.y - r * 0.4f}, r * 1.6f, Rgb(88, 80, 120), kInk));
  p.Gloss(ball, 0.5f);
}

// A four-pointed sparkle.
void DrawSparkle(Painter& p, Vector2 c, float r, Color color) {
  Shape sparkle = Shape::Star(c, r, r * 0.28f, 4);
  // The glow fades to the same colour at zero alpha, so only its strength changes toward the edge
  // and not its hue.
  p.Fill(Shape::Circle(c, r * 0.9f),
         Paint::Radial(c, r * 0.9f, WithAlpha(color, 0.6f), WithAlpha(color, 0.f)), 1.5f);
  p.Fill(sparkle, color);
}

}  // namespace

void DrawBomb(Painter& p, int colorId) {
  float cell = static_cast<float>(p.width());
  ChipArt::DrawChip(p, colorId);
  Vector2 c{p.center().x - cell * 0.04f, p.center().y + cell * 0.06f};
  // The ball fills the chip's middle; the chip's colour shows round it.
  float r = cell * 0.23f;
  // Fuse first so the ball covers its root.
  Vector2 root{c.x + r * 0.55f, c.y - r * 0.7f};
  // The bend lies about 1.68 r from the ball's centre and stays visible, while the root at about
  // 0.89 r vanishes beneath the ball.
  Vector2 bend{c.x + r * 1.0f, c.y - r * 1.35f};
  Vector2 tip{c.x + r * 1.5f, c.y - r * 1.45f};
  for (Shape part :
       {Shape::Capsule(root, bend, cell * 0.028f), Shape::Capsule(bend, tip, cell * 0.028f)}) {
    p.Fill(part.Offset(cell * 0.02f), WithAlpha(kInk, 0.9f));
    p.Fill(part, Rgb(230, 196, 140));
  }
  // This collar also goes under the ball, so at most its outer end shows where the fuse comes out.
  p.Fill(
      Shape::RoundedRect({root.x - r * 0.1f, root.y + r * 0.1f}, {r * 0.32f, r * 0.22f}, r * 0.08f)
          .Rotated({root.x, root.y}, 40)
          .Offset(cell * 0.015f),
      kInk);
  DrawDarkBall(p, c, r, cell);
  DrawSparkle(p, tip, cell * 0.11f, Rgb(255, 246, 170));
}

void DrawCrossBomb(Painter& p, int colorId) {
  float cell = static_cast<float>(p.width());
  ChipArt::DrawChip(p, colorId);
  Vector2 c = p.center();
  // White stripes across and down the chip: the lines it will clear.
  for (float off : {-0.16f, 0.16f}) {
    p.Fill(Shape::Capsule({c.x - cell * 0.34f, c.y + off * cell},
                          {c.x + cell * 0.34f, c.y + off * cell}, cell * 0.03f),
           Color{1, 1, 1, 0.55f});
    p.Fill(Shape::Capsule({c.x + off * cell, c.y - cell * 0.34f},
                          {c.x + off * cell, c.y + cell * 0.34f}, cell * 0.03f),
           Color{1, 1, 1, 0.55f});
  }
  // The heads begin at reach - head, 0.19 cell from the centre, which is also where the shafts'
  // end points lie, so the round shaft ends are hidden inside the heads.
  float reach = cell * 0.30f, shaft = cell * 0.045f, head = cell * 0.11f;
  Shape arrows =
      Shape::Capsule({c.x - reach + head, c.y}, {c.x + reach - head, c.y}, shaft)
          .Union(Shape::Capsule({c.x, c.y - reach + head}, {c.x, c.y + reach - head}, shaft));
  // One upward triangle is turned about the centre by 0, 90, 180 and 270 degrees. Joining all
  // parts before painting gives the cross a single shadow and outline, with no seams at the
  // joints.
  for (int i = 0; i < 4; ++i) {
    float a = 90.f * i;
    Shape tipShape = Shape::Polygon({{c.x, c.y - reach - head * 0.2f},
                                     {c.x + head, c.y - reach + head},
                                     {c.x - head, c.y - reach + head}})
                         .Offset(cell * 0.012f)
                         .Rotated(c, a);
    arrows = arrows.Union(tipShape);
  }
  p.Shadow(arrows, {0, cell * 0.02f}, cell * 0.03f, 0.5f);
  p.Fill(arrows.Offset(cell * 0.025f), WithAlpha(kInk, 0.9f));
  p.Fill(arrows,
         Paint::Linear({0, c.y - reach}, Rgb(255, 255, 255), {0, c.y + reach}, Rgb(226, 232, 255)));
}

void DrawColorBomb(Painter& p, int colorId) {
  float cell = static_cast<float>(p.width());
  Vector2 c = p.center();
  // A negative id means a bomb without a chip, drawn as a larger ball filling the cell; other ids
  // get a small ball on their chip.
  if (colorId >= 0) {
    ChipArt::DrawChip(p, colorId);
    DrawDarkBall(p, c, cell * 0.2f, cell);
    DrawSprinkles(p, c, cell * 0.11f, cell * 0.04f);
    return;
  }
  Shape ball = Shape::Circle(c, cell * 0.40f);
  // The shadow's circle is slightly larger than the ball because the ball's rim extends to about
  // 0.405 cell.
  p.Shadow(ball, {0, cell * 0.035f}, cell * 0.06f, 0.45f);
  DrawDarkBall(p, c, cell * 0.38f, cell);
  DrawSprinkles(p, c, cell * 0.25f, cell * 0.065f);
  DrawSparkle(p, c, cell * 0.12f, Rgb(255, 255, 255));
}

void DrawRainbowHeart(Painter& p) {
  float cell = static_cast<float>(p.width());
  Vector2 c = p.center();
  Shape heart = Shape::Heart({c.x, c.y + cell * 0.02f}, cell * 0.40f);
  const PixelBox& b = heart.bounds();
  p.Shadow(heart, {0, cell * 0.035f}, cell * 0.06f, 0.45f);
  p.Fill(heart.Offset(cell * 0.045f), Rgb(255, 255, 255));
  p.Fill(heart.Offset(cell * 0.065f).Outline(cell * 0.02f), WithAlpha(kInk, 0.8f));
  // Bands in rainbow order: red, orange, yellow, green, blue, purple.
  const int order[] = {0, 5, 3, 1, 2, 4};
  std::vector<Paint::Stop> stops;
  // Two stops of one colour keep each band flat, and the 0.02 taken off both ends leaves a short
  // blend between bands: the first runs from 0.02 to about 0.147 and the second starts at about
  // 0.187. The stops come out in ascending order, as Paint::At needs.
  for (int i = 0; i < 6; ++i) {
    Color col = Lighter(ChipArt::BaseColor(order[i]), 0.08f);
    stops.push_back({i / 6.f + 0.02f, col});
    stops.push_back({(i + 1) / 6.f - 0.02f, col});
  }
  // The gradient runs from the top left toward the bottom right, so the bands cross the heart at a
  // slant.
  p.Fill(heart, Paint::Linear({b.x0, b.y0}, {b.x1 * 0.85f, b.y1}, std::move(stops)));
  p.Gloss(heart, 0.55f);
}

void DrawLadybird(Painter& p) {
  float cell = static_cast<float>(p.width());
  Vector2 c{p.center().x, p.center().y + cell * 0.05f};
  Color red = Rgb(232, 44, 44);
  Shape body = Shape::Ellipse(c, {cell * 0.33f, cell * 0.35f});
  Shape head = Shape::Ellipse({c.x, c.y - cell * 0.32f}, {cell * 0.17f, cell * 0.12f});
  // Body and head are merged first; two separate shadows would darken twice where they overlap.
  p.Shadow(body.Union(head), {0, cell * 0.035f}, cell * 0.06f, 0.45f);
  // Antennae.
  for (float side : {-1.f, 1.f}) {
    Vector2 a{c.x + side * cell * 0.06f, c.y - cell * 0.40f};
    Vector2 b{c.x + side * cell * 0.15f, c.y - cell * 0.47f};
    p.Fill(Shape::Capsule(a, b, cell * 0.014f), kInk);
    p.Fill(Shape::Circle(b, cell * 0.03f), kInk);
  }
  // Painted after the antennae to cover their roots, and before the body, which overlaps the
  // head's lower part.
  p.Fill(head.Offset(cell * 0.02f), kInk);
  p.Fill(head, Rgb(40, 34, 60));
  for (float side : {-1.f, 1.f})
    p.Fill(Shape::Circle({c.x + side * cell * 0.07f, c.y - cell * 0.35f}, cell * 0.03f),
           Rgb(255, 255, 255));
  p.Fill(body.Offset(cell * 0.03f), kInk);
  p.Fill(body, Paint::Radial({c.x - cell * 0.1f, c.y - cell * 0.15f}, cell * 0.45f,
                             Lighter(red, 0.2f), Darker(red, 0.25f)));
  // The split between the wing cases and the spots.
  p.Fill(Shape::Capsule({c.x, c.y - cell * 0.33f}, {c.x, c.y + cell * 0.34f}, cell * 0.016f), kInk);
  // Offsets are for the right-hand side and are mirrored across the middle line, so three entries
  // give six spots.
  const Vector2 spots[] = {{0.15f, -0.16f}, {0.19f, 0.06f}, {0.11f, 0.22f}};
  for (Vector2 s : spots)
    for (float side : {-1.f, 1.f})
      p.Fill(Shape::Circle({c.x + side * s.x * cell, c.y + s.y * cell}, cell * 0.058f), kInk);
  p.Gloss(body, 0.45f);
}

}  // namespace PowerupArt
