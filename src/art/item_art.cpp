/*
 * Composes each icon from simple shapes joined into one silhouette, which Solid shades and
 * outlines; details go on top, and in most icons a gloss follows. Positions are offsets from a
 * centre point c in fractions of the shorter side s, with y growing downward, so an icon scales as
 * a whole. Several icons shift c away from the painter's middle to balance parts that stick out on
 * one side.
 */
#include "art/item_art.h"

#include <algorithm>
#include <cmath>

namespace ItemArt {

namespace {

const Color kInk = Rgb(52, 30, 84);
const Color kSkin = Rgb(255, 214, 170);

float Size(const Painter& p) {
  return static_cast<float>(std::min(p.width(), p.height()));
}

// Shadow, dark outline and a top-lit fill: the common look of every icon.
void Solid(Painter& p, const Shape& shape, Color color, float s) {
  // The gradient spans the shape's own bounds, so large and small shapes alike get the full range
  // from light to dark.
  const PixelBox& b = shape.bounds();
  p.Shadow(shape, {0, s * 0.03f}, s * 0.05f, 0.4f);
  // The ink must go down before the colour, which then covers all but the 0.035 s that Offset
  // adds.
  p.Fill(shape.Offset(s * 0.035f), kInk);
  p.Fill(shape, Paint::Linear({0, b.y0}, Lighter(color, 0.3f), {0, b.y1}, Darker(color, 0.15f)));
}

void Sparkle(Painter& p, Vector2 at, float r) {
  p.Fill(Shape::Circle(at, r), Paint::Radial(at, r, Color{1, 1, 0.8f, 0.6f}, Color{1, 1, 0.8f, 0}),
         1.5f);
  p.Fill(Shape::Star(at, r * 0.9f, r * 0.25f, 4), Rgb(255, 250, 200));
}

}  // namespace

void DrawSpoon(Painter& p) {
  float s = Size(p);
  Vector2 c = p.center();
  Shape bowl = Shape::Ellipse({c.x, c.y - s * 0.2f}, {s * 0.17f, s * 0.22f});
  Shape handle = Shape::Capsule({c.x, c.y - s * 0.02f}, {c.x, c.y + s * 0.4f}, s * 0.055f);
  // Built upright, then tilted. The hollow painted below repeats this pivot and angle; change only
  // one and it slides out of the bowl.
  Shape spoon = bowl.SmoothUnion(handle, s * 0.05f).Rotated(c, 35.f);
  Solid(p, spoon, Rgb(200, 206, 226), s);
  p.Fill(Shape::Ellipse({c.x, c.y - s * 0.22f}, {s * 0.11f, s * 0.15f}).Rotated(c, 35.f),
         Rgb(150, 156, 184, 0.7f));
  p.Gloss(spoon, 0.5f);
}

void DrawFinger(Painter& p) {
  float s = Size(p);
  // The hand sits low to make room above: at s = 100 the spark's centre is 12 - 50 = -38 px from
  // the middle, and its 12 px halo ends right at the top edge of a square painter.
  Vector2 c{p.center().x + s * 0.05f, p.center().y + s * 0.12f};
  Shape fist = Shape::RoundedRect(c, {s * 0.2f, s * 0.17f}, s * 0.09f);
  Shape finger = Shape::Capsule({c.x - s * 0.1f, c.y - s * 0.1f}, {c.x - s * 0.1f, c.y - s * 0.42f},
                                s * 0.07f);
  Shape thumb = Shape::Capsule({c.x + s * 0.12f, c.y - s * 0.02f},
                               {c.x - s * 0.02f, c.y + s * 0.02f}, s * 0.06f);
  Shape hand = fist.Union(finger).SmoothUnion(thumb, s * 0.02f);
  Solid(p, hand, kSkin, s);
  for (float dy : {0.f, 0.09f})
    p.Fill(Shape::Capsule({c.x + s * 0.02f, c.y + s * (0.02f + dy)},
                          {c.x + s * 0.16f, c.y + s * (0.02f + dy)}, s * 0.012f),
           Rgb(200, 140, 100));
  p.Gloss(hand, 0.35f);
  Sparkle(p, {c.x - s * 0.1f, c.y - s * 0.5f}, s * 0.12f);
}

void DrawHand(Painter& p) {
  float s = Size(p);
  Vector2 c{p.center().x, p.center().y + s * 0.14f};
  Shape palm = Shape::RoundedRect(c, {s * 0.19f, s * 0.17f}, s * 0.1f);
  Shape glove = palm;
  // Sideways offset and height of each finger, as fractions of s. Tips use 1.2 times the offset,
  // so the fingers fan out: at s = 100 the first starts 13 px left of c and ends 15.6 px left.
  const float fingers[][2] = {{-0.13f, 0.30f}, {-0.045f, 0.38f}, {0.045f, 0.38f}, {0.13f, 0.32f}};
  for (const auto& f : fingers)
    glove = glove.Union(Shape::Capsule({c.x + f[0] * s, c.y - s * 0.05f},
                                       {c.x + f[0] * s * 1.2f, c.y - f[1] * s}, s * 0.05f));
  glove = glove.SmoothUnion(Shape::Capsule({c.x - s * 0.16f, c.y + s * 0.03f},
                                           {c.x - s * 0.32f, c.y - s * 0.12f}, s * 0.055f),
                            s * 0.03f);
  Solid(p, glove, Rgb(255, 255, 255), s);
  // The cuff comes after Solid because it has to hide the ink along the palm's lower edge.
  p.Fill(Shape::RoundedRect({c.x, c.y + s * 0.17f}, {s * 0.2f, s * 0.05f}, s * 0.04f),
         Rgb(240, 90, 120));
  p.Gloss(glove, 0.3f);
}

void DrawShaker(Painter& p) {
  float s = Size(p);
  Vector2 c{p.center().x + s * 0.05f, p.center().y + s * 0.04f};
  Shape body = Shape::RoundedRect({c.x, c.y + s * 0.08f}, {s * 0.17f, s * 0.25f}, s * 0.08f);
  Shape cap = Shape::RoundedRect({c.x, c.y - s * 0.24f}, {s * 0.14f, s * 0.09f}, s * 0.06f);
  Shape shaker = body.Union(cap).Rotated(c, -15.f);
  Solid(p, shaker, Rgb(120, 200, 255), s);
  // The cap is already part of the outlined silhouette and is only filled again in its own colour,
  // so it needs the same pivot and angle.
  Shape capOnly = cap.Rotated(c, -15.f);
  p.Fill(capOnly, Paint::Linear({0, c.y - s * 0.33f}, Rgb(255, 230, 120), {0, c.y - s * 0.15f},
                                Rgb(230, 170, 50)));
  for (float dx : {-0.06f, 0.f, 0.06f})
    p.Fill(Shape::Circle({c.x + dx * s, c.y - s * 0.26f}, s * 0.018f).Rotated(c, -15.f), kInk);
  p.Gloss(shaker, 0.4f);
  // Motion lines beside it.
  for (float dy : {-0.12f, 0.f, 0.12f}) {
    Shape line = Shape::Capsule({c.x - s * 0.42f, c.y + dy * s},
                                {c.x - s * 0.3f, c.y + dy * s - s * 0.03f}, s * 0.022f);
    p.Fill(line, Rgb(255, 255, 255, 0.85f));
  }
}

void DrawExtraMoves(Painter& p) {
  float s = Size(p);
  Vector2 c = p.center();
  Shape badge = Shape::Circle(c, s * 0.4f);
  Solid(p, badge, Rgb(90, 200, 90), s);
  // One union, so the dark border runs round the whole plus; bars bordered one after the other
  // would show a line across the middle.
  Shape plus = Shape::Capsule({c.x - s * 0.2f, c.y}, {c.x + s * 0.2f, c.y}, s * 0.07f)
                   .Union(Shape::Capsule({c.x, c.y - s * 0.2f}, {c.x, c.y + s * 0.2f}, s * 0.07f));
  p.Fill(plus.Offset(s * 0.03f), Rgb(30, 90, 30));
  p.Fill(plus, Rgb(255, 255, 255));
  p.Gloss(badge, 0.4f);
}

void DrawExtraTime(Painter& p) {
  float s = Size(p);
  Vector2 c{p.center().x, p.center().y + s * 0.06f};
  Shape face = Shape::Circle(c, s * 0.34f);
  Shape crown = Shape::RoundedRect({c.x, c.y - s * 0.4f}, {s * 0.07f, s * 0.06f}, s * 0.03f);
  Solid(p, face.Union(crown), Rgb(255, 190, 60), s);
  p.Fill(face.Offset(-s * 0.06f), Rgb(255, 252, 240));
  for (int i = 0; i < 12; ++i) {
    // Clockwise from the top: i = 0 points to (0, -1) and i = 3 to (1, 0).
    float a = Mathf::PI * 2.f * i / 12;
    Vector2 from{c.x + std::sin(a) * s * 0.22f, c.y - std::cos(a) * s * 0.22f};
    Vector2 to{c.x + std::sin(a) * s * 0.25f, c.y - std::cos(a) * s * 0.25f};
    p.Fill(Shape::Capsule(from, to, s * 0.012f), kInk);
  }
  p.Fill(Shape::Capsule(c, {c.x, c.y - s * 0.19f}, s * 0.025f), kInk);
  p.Fill(Shape::Capsule(c, {c.x + s * 0.13f, c.y + s * 0.06f}, s * 0.025f), Rgb(230, 60, 60));
  p.Fill(Shape::Circle(c, s * 0.035f), kInk);
  p.Gloss(face, 0.35f);
}

void DrawStartBombs(Painter& p) {
  float s = Size(p);
  Vector2 c = p.center();
  // A round bomb in front of a cross-marked one, fuses lit.
  const struct {
    Vector2 at;
    float r;
    Color color;
    bool cross;
  } bombs[] = {{{c.x + s * 0.14f, c.y - s * 0.08f}, s * 0.22f, Rgb(80, 150, 255), true},
               {{c.x - s * 0.1f, c.y + s * 0.1f}, s * 0.26f, Rgb(255, 90, 90), false}};
  // Array order is paint order, so the last bomb ends up in front.
  for (const auto& b : bombs) {
    Shape body = Shape::Circle(b.at, b.r);
    // The fuse starts 0.94 r from the bomb's centre, just inside its rim, so the union leaves no
    // gap.
    Shape fuse = Shape::Capsule({b.at.x + b.r * 0.5f, b.at.y - b.r * 0.8f},
                                {b.at.x + b.r * 0.85f, b.at.y - b.r * 1.2f}, s * 0.025f);
    Solid(p, body.Union(fuse), b.color, s);
    if (b.cross)
      p.Fill(Shape::Capsule({b.at.x - b.r * 0.5f, b.at.y}, {b.at.x + b.r * 0.5f, b.at.y}, s * 0.03f)
                 .Union(Shape::Capsule({b.at.x, b.at.y - b.r * 0.5f}, {b.at.x, b.at.y + b.r * 0.5f},
                                       s * 0.03f)),
             Rgb(255, 255, 255, 0.9f));
    p.Gloss(body, 0.45f);
    Sparkle(p, {b.at.x + b.r * 0.9f, b.at.y - b.r * 1.3f}, s * 0.08f);
  }
}

void DrawStartRainbow(Painter& p) {
  float s = Size(p);
  Vector2 c{p.center().x, p.center().y + s * 0.18f};
  const Color bands[] = {Rgb(255, 80, 80),  Rgb(255, 170, 60), Rgb(255, 230, 80),
                         Rgb(90, 210, 110), Rgb(80, 150, 255), Rgb(170, 100, 230)};
  // Masks everything under the circles' centre line and is wider than the outermost one, which
  // turns each ring into an arch.
  Shape below = Shape::RoundedRect({c.x, c.y + s * 0.3f}, {s * 0.6f, s * 0.3f}, 0);
  float r = s * 0.42f;
  p.Shadow(Shape::Circle(c, r).Subtract(below), {0, s * 0.03f}, s * 0.05f, 0.35f);
  for (const Color& band : bands) {
    // Each band is 0.055 s thick: at s = 100 the outer radii run 42, 36.5, 31, 25.5, 20, 14.5, and
    // a hole of radius 9 remains.
    Shape ring = Shape::Circle(c, r).Subtract(Shape::Circle(c, r - s * 0.055f)).Subtract(below);
    p.Fill(ring, band);
    r -= s * 0.055f;
  }
  Sparkle(p, {c.x + s * 0.3f, c.y - s * 0.36f}, s * 0.1f);
}

}  // namespace ItemArt
