/*
 * Paints the level map's small pictures. Both kinds of level button start from the disc that
 * UiArt::DrawRoundButton paints and returns; the symbol goes on top and the gloss comes last, so
 * the shine lies over both. The star row, the glow and the sign are built from plain shapes, back
 * to front. Measures follow the painter's size, and no state is kept between calls.
 */
#include <algorithm>

#include "art/map_art.h"
#include "art/ui_art.h"

namespace MapArt {

namespace {

const Color kRim = Rgb(52, 30, 84);

float Short(const Painter& p) {
  return static_cast<float>(std::min(p.width(), p.height()));
}

Shape StarShape(Vector2 c, float r) {
  // Growing the sharp star rounds its tips, so the result reaches a little past r.
  return Shape::Star(c, r, r * 0.47f, 5).Offset(r * 0.07f);
}

}  // namespace

void DrawLevelButton(Painter& p, int face) {
  const Color colors[kButtonFaceCount] = {Rgb(240, 80, 150), Rgb(150, 90, 230), Rgb(230, 130, 50),
                                          Rgb(60, 170, 230), Rgb(60, 190, 120)};
  // Keeps the index inside colors: -1 becomes 0 and 9 becomes 4.
  const int kind = std::clamp(face, 0, kButtonFaceCount - 1);
  Shape disc = UiArt::DrawRoundButton(p, colors[kind]);
  const float s = Short(p);
  const Vector2 mark{p.center().x, p.center().y + s * 0.27f};  // the goal's mark, under the number
  const Color light = Rgb(255, 255, 255, 0.85f);
  switch (kind) {
    case 0:
      p.Fill(StarShape(mark, s * 0.08f), light);
      break;
    case 1:
      p.Fill(Shape::RoundedRect(mark, {s * 0.08f, s * 0.06f}, s * 0.05f), light);
      break;
    case 2:
      p.Fill(Shape::RoundedRect(mark, {s * 0.07f, s * 0.07f}, s * 0.015f), light);
      break;
    case 3:
      for (int i = -1; i <= 1; ++i)
        p.Fill(Shape::Circle({mark.x + static_cast<float>(i) * s * 0.08f, mark.y}, s * 0.035f),
               light);
      break;
    default:
      // At s = 100 the triangle's base corners lie 4.9 px from the centre of the 5 px circle, so
      // they don't stick out of the drop.
      p.Fill(Shape::Circle({mark.x, mark.y + s * 0.02f}, s * 0.05f)
                 .Union(Shape::Polygon({{mark.x, mark.y - s * 0.08f},
                                        {mark.x + s * 0.045f, mark.y},
                                        {mark.x - s * 0.045f, mark.y}})),
             light);
  }
  p.Gloss(disc, 0.5f);
}

void DrawLockedLevelButton(Painter& p) {
  Shape disc = UiArt::DrawRoundButton(p, Rgb(150, 146, 170));
  const float s = Short(p);
  const Vector2 c = p.center();
  // The clip keeps the part of the ring above c.y - 0.04 s. The lock's body starts at c.y - 0.05 s
  // and is painted later, so it covers the cut ends.
  Shape shackle =
      Shape::Circle({c.x, c.y - s * 0.06f}, s * 0.11f)
          .Outline(s * 0.04f)
          .Intersect(Shape::RoundedRect({c.x, c.y - s * 0.14f}, {s * 0.2f, s * 0.1f}, 0));
  Shape body = Shape::RoundedRect({c.x, c.y + s * 0.07f}, {s * 0.15f, s * 0.12f}, s * 0.035f);
  p.Fill(shackle, Rgb(235, 235, 245));
  p.Fill(body, Paint::Linear({0, c.y - s * 0.05f}, Rgb(255, 220, 110), {0, c.y + s * 0.2f},
                             Rgb(210, 150, 40)));
  p.Fill(Shape::Circle({c.x, c.y + s * 0.06f}, s * 0.03f), Rgb(90, 60, 20));
  p.Gloss(disc, 0.3f);
}

void DrawStars(Painter& p, int lit) {
  const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  // The outer centres lie 2.15 r from the middle. As r is at most w / 7, a width of 700 px leaves
  // at least 350 - 215 = 135 px for an outer star and its rim.
  const float r = std::min(w / 7.f, h * 0.42f);
  for (int i = 0; i < 3; ++i) {
    // The middle star stands a little higher, as on a crown.
    const Vector2 c{w * 0.5f + static_cast<float>(i - 1) * r * 2.15f,
                    h * 0.5f + (i == 1 ? -r * 0.25f : r * 0.2f)};
    Shape star = StarShape(c, r);
    p.Fill(star.Offset(r * 0.14f), kRim);
    // Stars light from the left; zero or less leaves them all grey, three or more turns them all
    // gold.
    if (i < lit)
      p.Fill(star,
             Paint::Linear({0, c.y - r}, Rgb(255, 240, 140), {0, c.y + r}, Rgb(240, 150, 20)));
    else
      p.Fill(star, Rgb(110, 104, 140));
  }
}

void DrawCurrentMarker(Painter& p) {
  const float s = Short(p);
  const Vector2 c = p.center();
  // Alpha is back at 0 where the circle ends, so the glow shows no edge.
  p.Fill(Shape::Circle(c, s * 0.5f),
         Paint::Radial(c, s * 0.5f,
                       {{0, Rgb(255, 250, 200, 0)},
                        {0.6f, Rgb(255, 236, 120, 0.9f)},
                        {1, Rgb(255, 236, 120, 0)}}),
         2.f);
}

void DrawSign(Painter& p) {
  const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  const Color wood = Rgb(196, 140, 80);
  for (float x : {w * 0.25f, w * 0.75f})
    p.Fill(Shape::RoundedRect({x, h * 0.75f}, {w * 0.035f, h * 0.25f}, w * 0.01f),
           Darker(wood, 0.3f));
  Shape board = Shape::RoundedRect({w * 0.5f, h * 0.4f}, {w * 0.47f, h * 0.3f}, h * 0.06f);
  p.Shadow(board, {0, h * 0.03f}, h * 0.04f, 0.4f);
  p.Fill(board.Offset(h * 0.02f), Darker(wood, 0.5f));
  p.Fill(board,
         Paint::Linear({0, h * 0.1f}, Lighter(wood, 0.2f), {0, h * 0.7f}, Darker(wood, 0.1f)));
  // Grooves at 0.3 h and 0.5 h split the board, which runs from 0.1 h to 0.7 h, into three equal
  // planks.
  for (int i = 1; i < 3; ++i)
    p.Fill(Shape::RoundedRect({w * 0.5f, h * (0.1f + 0.2f * static_cast<float>(i))},
                              {w * 0.45f, h * 0.006f}, 0),
           Darker(wood, 0.2f));
}

}  // namespace MapArt
