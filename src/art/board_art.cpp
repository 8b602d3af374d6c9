/*
 * Paints the board's pictures, from cell tiles and walls to the stone and the sugar drop, out of
 * shapes instead of image files. Measures are fractions of the canvas size, so one drawing serves
 * every resolution. Each picture is layered from the back: glow, shadow or dark rim first, then
 * the body, then the details, and changing that order would hide the finer parts. Larger y values
 * lie lower in the picture. Nothing is kept between calls; the painter passed in holds the result.
 */
#include "art/board_art.h"

#include <algorithm>
#include <cmath>

#include "art/chip_art.h"

namespace BoardArt {

namespace {

// A downward chevron (a "V" with round ends).
Shape Chevron(Vector2 tip, float halfWidth, float height, float thickness) {
  // Both arms end at the tip, where their round ends merge into one joint.
  return Shape::Capsule({tip.x - halfWidth, tip.y - height}, tip, thickness)
      .Union(Shape::Capsule({tip.x + halfWidth, tip.y - height}, tip, thickness));
}

// A soft halo that marks a cell edge; wide feathering makes it glow.
void Glow(Painter& p, const Shape& core, Color color) {
  p.Fill(core, color, static_cast<float>(p.width()) * 0.16f);
}

}  // namespace

void DrawSlot(Painter& p, bool light) {
  float cell = static_cast<float>(p.width());
  Vector2 c = p.center();
  // The second argument is half the size: on a 100 pixel canvas the tile runs from 2 to 98,
  // leaving 2 pixels clear on each side.
  Shape tile = Shape::RoundedRect(c, {cell * 0.48f, cell * 0.48f}, cell * 0.12f);
  Color base = light ? Rgb(58, 64, 124, 0.82f) : Rgb(44, 48, 100, 0.82f);
  p.Fill(tile, Paint::Linear({0, 0}, Lighter(base, 0.06f), {0, cell}, Darker(base, 0.12f)));
  // A faint inner rim keeps neighbouring tiles apart.
  p.Fill(tile.Offset(-cell * 0.02f).Outline(cell * 0.02f), Color{1, 1, 1, 0.06f});
}

void DrawWall(Painter& p) {
  // The longer side decides the direction, and a square canvas counts as lying across.
  bool across = p.width() >= p.height();
  float len = static_cast<float>(across ? p.width() : p.height());
  float thick = static_cast<float>(across ? p.height() : p.width());
  Vector2 c = p.center();
  Vector2 half = across ? Vector2{len * 0.5f, thick * 0.5f} : Vector2{thick * 0.5f, len * 0.5f};
  // The inset of 0.12 leaves room for the dark rim, which grows the bar by 0.1: with a thickness
  // of 20 pixels, 2.4 are cleared and 2 used, so the rim is not cut off at the canvas edge.
  Shape bar = Shape::RoundedRect(c, half - Vector2{thick * 0.12f, thick * 0.12f}, thick * 0.4f);
  Color stone = Rgb(196, 170, 140);
  p.Fill(bar.Offset(thick * 0.1f), Rgb(60, 40, 34));
  // The gradient runs through the thickness, not the length, so the light falls on the top of a
  // lying wall and on the left of a standing one.
  Vector2 a = across ? Vector2{0, c.y - half.y} : Vector2{c.x - half.x, 0};
  Vector2 b = across ? Vector2{0, c.y + half.y} : Vector2{c.x + half.x, 0};
  p.Fill(bar,
         Paint::Linear(a, b, {{0, Lighter(stone, 0.3f)}, {0.5f, stone}, {1, Darker(stone, 0.3f)}}));
  // Mortar joints split the wall into bricks.
  int bricks = std::max(2, static_cast<int>(std::lround(len / (thick * 2.2f))));
  // Starting at 1 draws joints only between bricks, not at the ends. A wall of 200 by 20 pixels
  // gets round(200 / 44) = 5 bricks and joints at 40, 80, 120 and 160; a very short one still gets
  // 2 bricks and one joint.
  for (int i = 1; i < bricks; ++i) {
    float t = len * i / bricks;
    Vector2 from = across ? Vector2{t, c.y - half.y * 0.5f} : Vector2{c.x - half.x * 0.5f, t};
    Vector2 to = across ? Vector2{t, c.y + half.y * 0.5f} : Vector2{c.x + half.x * 0.5f, t};
    p.Fill(Shape::Capsule(from, to, thick * 0.05f), WithAlpha(Rgb(90, 64, 50), 0.8f));
  }
}

void DrawGenerator(Painter& p) {
  float cell = static_cast<float>(p.width());
  float cx = p.center().x;
  Color glow = Rgb(150, 255, 200);
  // A glowing mouth on the cell's upper edge, where new chips come in.
  Glow(p, Shape::Ellipse({cx, cell * 0.02f}, {cell * 0.38f, cell * 0.1f}), WithAlpha(glow, 0.7f));
  p.Fill(Shape::Ellipse({cx, cell * 0.03f}, {cell * 0.32f, cell * 0.05f}), WithAlpha(glow, 0.9f));
  // The tips sit at 0.16 and 0.25 of the cell, and the lower one is brighter, so the pair leads
  // the eye downwards.
  for (int i = 0; i < 2; ++i) {
    Shape v = Chevron({cx, cell * (0.16f + 0.09f * i)}, cell * 0.12f, cell * 0.07f, cell * 0.022f);
    // The same shape slightly grown and dark goes underneath, which leaves a thin edge around the
    // bright arrow.
    p.Fill(v.Offset(cell * 0.015f), Rgb(20, 60, 50, 0.7f));
    p.Fill(v, WithAlpha(glow, i == 0 ? 0.65f : 0.95f));
  }
}

void DrawSugarCollector(Painter& p) {
  float cell = static_cast<float>(p.width());
  float cx = p.center().x;
  Color gold = Rgb(255, 200, 70);
  Glow(p, Shape::Ellipse({cx, cell * 0.9f}, {cell * 0.3f, cell * 0.06f}), WithAlpha(gold, 0.5f));
  // A little bowl on the floor of the cell.
  Shape bowl =
      Shape::Ellipse({cx, cell * 0.84f}, {cell * 0.26f, cell * 0.11f})
          .Intersect(Shape::RoundedRect({cx, cell * 0.92f}, {cell * 0.3f, cell * 0.08f}, 0));
  // The rectangle above begins at 0.92 - 0.08 = 0.84 of the cell, the ellipse's own middle, so
  // only the lower half of the ellipse remains. The rim lies along that flat cut.
  Shape rim = Shape::Capsule({cx - cell * 0.26f, cell * 0.84f}, {cx + cell * 0.26f, cell * 0.84f},
                             cell * 0.025f);
  // Joined into one shape, bowl and rim share a single outline and gradient, with no seam between
  // them.
  Shape whole = bowl.Union(rim);
  p.Fill(whole.Offset(cell * 0.02f), Rgb(90, 50, 10, 0.9f));
  p.Fill(whole, Paint::Linear({0, cell * 0.8f}, Lighter(gold, 0.3f), {0, cell * 0.95f},
                              Darker(gold, 0.25f)));
  Shape v = Chevron({cx, cell * 0.75f}, cell * 0.08f, cell * 0.06f, cell * 0.02f);
  p.Fill(v.Offset(cell * 0.015f), Rgb(90, 50, 10, 0.8f));
  p.Fill(v, Lighter(gold, 0.4f));
}

void DrawTeleport(Painter& p, bool entry) {
  float cell = static_cast<float>(p.width());
  float cx = p.center().x;
  // The entry lies near the floor of its cell and the exit near the ceiling.
  float y = entry ? cell * 0.9f : cell * 0.1f;
  Color tint = entry ? Rgb(90, 220, 255) : Rgb(255, 130, 230);
  Shape portal = Shape::Ellipse({cx, y}, {cell * 0.40f, cell * 0.09f});
  Glow(p, portal, WithAlpha(tint, 0.5f));
  p.Fill(portal, Paint::Radial({cx, y}, cell * 0.40f, Rgb(20, 10, 40), Darker(tint, 0.3f)));
  p.Fill(portal.Outline(cell * 0.03f), Lighter(tint, 0.3f));
  // An arrow that goes into the portal below, or comes out of the one above.
  float from = entry ? cell * 0.58f : cell * 0.2f;
  // Both arrows point down. The entry's tip is at 0.68, above its portal's upper edge at 0.81; the
  // exit's arms start at 0.23, below its portal's lower edge at 0.19.
  Shape v = Chevron({cx, from + cell * 0.1f}, cell * 0.09f, cell * 0.07f, cell * 0.022f);
  p.Fill(v.Offset(cell * 0.015f), Rgb(20, 10, 40, 0.7f));
  p.Fill(v, Lighter(tint, 0.4f));
}

void DrawStone(Painter& p) {
  float cell = static_cast<float>(p.width());
  Vector2 c = p.center();
  // A lumpy pebble: an irregular polygon with its corners worn round.
  const float bumps[] = {0.36f, 0.40f, 0.35f, 0.39f, 0.37f, 0.41f, 0.34f, 0.38f, 0.40f};
  std::vector<Vector2> pts;
  int n = static_cast<int>(std::size(bumps));
  for (int i = 0; i < n; ++i) {
    float a = Mathf::PI * 2.f * i / n;
    // The 0.05 taken off here is given back by the Offset below, which is what rounds the corners:
    // a bump of 0.40 is placed at 0.35 and grows to about 0.40 again. Change both together to keep
    // the size.
    float r = cell * (bumps[i] - 0.05f);
    pts.push_back({c.x + r * std::cos(a), c.y + cell * 0.02f + r * std::sin(a) * 0.92f});
  }
  Shape stone = Shape::Polygon(std::move(pts)).Offset(cell * 0.05f);
  Color grey = Rgb(150, 150, 162);
  p.Shadow(stone, {0, cell * 0.035f}, cell * 0.06f, 0.5f);
  p.Fill(stone.Offset(cell * 0.03f), Rgb(44, 44, 56));
  p.Fill(stone, Paint::Radial({c.x - cell * 0.12f, c.y - cell * 0.15f}, cell * 0.5f,
                              Lighter(grey, 0.25f), Darker(grey, 0.35f)));
  // Speckles and a crack.
  const Vector2 specks[] = {
      {-0.18f, 0.10f}, {0.15f, 0.16f}, {0.05f, -0.2f}, {-0.05f, 0.24f}, {0.22f, -0.04f}};
  for (Vector2 s : specks)
    p.Fill(Shape::Circle({c.x + s.x * cell, c.y + s.y * cell}, cell * 0.025f),
           WithAlpha(Darker(grey, 0.45f), 0.6f));
  Vector2 k0{c.x + cell * 0.02f, c.y - cell * 0.05f}, k1{c.x + cell * 0.1f, c.y + cell * 0.06f},
      k2{c.x + cell * 0.06f, c.y + cell * 0.18f};
  for (Shape s : {Shape::Capsule(k0, k1, cell * 0.012f), Shape::Capsule(k1, k2, cell * 0.012f)})
    p.Fill(s, WithAlpha(Darker(grey, 0.6f), 0.8f));
  p.Gloss(stone, 0.3f);
}

void DrawSugarDrop(Painter& p) {
  float cell = static_cast<float>(p.width());
  Vector2 c = p.center();
  // A drop: a round bottom melting into a pointed top.
  Shape round = Shape::Circle({c.x, c.y + cell * 0.1f}, cell * 0.28f);
  // The triangle's base lies at -0.02 from the centre, well inside the circle, whose top is at 0.1
  // - 0.28 = -0.18, so the two overlap before they are blended.
  Shape tip = Shape::Polygon({{c.x, c.y - cell * 0.38f},
                              {c.x + cell * 0.2f, c.y - cell * 0.02f},
                              {c.x - cell * 0.2f, c.y - cell * 0.02f}});
  // The smooth union fills the notches where the straight sides meet the circle; a plain union
  // would leave visible corners.
  Shape drop = round.SmoothUnion(tip, cell * 0.08f);
  Color pink = Rgb(255, 160, 205);
  p.Shadow(drop, {0, cell * 0.035f}, cell * 0.06f, 0.45f);
  p.Fill(drop.Offset(cell * 0.035f), Rgb(255, 255, 255));
  p.Fill(drop.Offset(cell * 0.055f).Outline(cell * 0.02f), Rgb(120, 30, 80, 0.8f));
  // The gradient spans the drop exactly, from the point at -0.38 to the circle's bottom at 0.1 +
  // 0.28 = 0.38.
  p.Fill(drop, Paint::Linear({0, c.y - cell * 0.38f}, {0, c.y + cell * 0.38f},
                             {{0, Lighter(pink, 0.6f)}, {0.6f, pink}, {1, Darker(pink, 0.2f)}}));
  p.Gloss(drop, 0.6f);
  // A sugar sparkle low on one side.
  Vector2 at{c.x + cell * 0.1f, c.y + cell * 0.18f};
  p.Fill(Shape::Star(at, cell * 0.09f, cell * 0.025f, 4), Color{1, 1, 1, 0.9f});
}

}  // namespace BoardArt
