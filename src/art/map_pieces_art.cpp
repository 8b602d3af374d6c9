/*
 * Paints one piece of the map road in layers whose order matters: ground, the sea on a beach,
 * verge, road and pebbles, then the colours of the stretch before, and scenery last. LookOf
 * supplies the colours and DrawScenery picks what stands beside the road. MapRoad gives the curve
 * in world units with height running upward, and DrawMapPiece turns that into pixels with rows
 * running downward. Scenery positions come from a generator with a fixed seed for each theme, so a
 * piece looks the same each time it is painted at a given size.
 */
#include <cmath>
#include <cstdint>

#include "art/map_art.h"
#include "art/map_road.h"
#include "art/map_scenery.h"

namespace MapArt {

namespace {

struct ThemeLook {
  Color groundLow, groundHigh;  // at the joints and along the middle of the piece
  Color verge, road, stones;    // the road's edge, its surface and its pebbles
};

ThemeLook LookOf(MapTheme theme) {
  switch (theme) {
    case MapTheme::Meadow:
      return {Rgb(120, 196, 120), Rgb(150, 214, 140), Rgb(96, 160, 96), Rgb(246, 228, 180),
              Rgb(226, 196, 140)};
    case MapTheme::Forest:
      return {Rgb(58, 130, 84), Rgb(44, 110, 74), Rgb(34, 84, 56), Rgb(196, 160, 110),
              Rgb(160, 124, 84)};
    case MapTheme::Beach:
      return {Rgb(244, 222, 160), Rgb(250, 232, 178), Rgb(214, 186, 120), Rgb(255, 246, 220),
              Rgb(236, 210, 160)};
    case MapTheme::Snow:
      return {Rgb(222, 236, 248), Rgb(240, 246, 255), Rgb(170, 196, 226), Rgb(184, 210, 240),
              Rgb(150, 180, 220)};
    case MapTheme::Candy:
      return {Rgb(250, 190, 214), Rgb(236, 180, 240), Rgb(214, 120, 170), Rgb(255, 244, 250),
              Rgb(255, 170, 200)};
  }
  return LookOf(MapTheme::Meadow);
}

// A fir of three tiers; `snowy` tips it white.
void DrawFir(Painter& p, Vector2 at, float r, Color green, bool snowy) {
  p.Fill(Shape::RoundedRect({at.x, at.y + r * 0.9f}, {r * 0.12f, r * 0.3f}, r * 0.04f),
         Rgb(110, 70, 40));
  for (int tier = 0; tier < 3; ++tier) {
    // Each tier is 0.8 r tall and starts 0.5 r below the last, so it covers the lowest 0.3 r of
    // the one above. The tops lie at -1.1, -0.6 and -0.1 r from at.y, with half widths of 0.45,
    // 0.65 and 0.85 r.
    const float top = at.y - r * (1.1f - 0.5f * static_cast<float>(tier));
    const float half = r * (0.45f + 0.2f * static_cast<float>(tier));
    Shape t =
        Shape::Polygon({{at.x, top}, {at.x + half, top + r * 0.8f}, {at.x - half, top + r * 0.8f}})
            .Offset(r * 0.05f);
    p.Fill(t, Paint::Linear({at.x - half, 0}, Lighter(green, 0.15f), {at.x + half, 0},
                            Darker(green, 0.2f)));
    if (snowy) p.Fill(t.Intersect(Shape::Circle({at.x, top}, r * 0.3f)), Rgb(250, 252, 255));
  }
}

void DrawMushroom(Painter& p, Vector2 at, float r) {
  p.Fill(Shape::RoundedRect({at.x, at.y + r * 0.3f}, {r * 0.25f, r * 0.4f}, r * 0.1f),
         Rgb(250, 240, 220));
  // The clip flattens the cap's underside at at.y + 0.15 r, low enough to hide the stem's top.
  Shape cap = Shape::Ellipse({at.x, at.y - r * 0.1f}, {r * 0.7f, r * 0.45f})
                  .Intersect(Shape::RoundedRect({at.x, at.y - r * 0.35f}, {r, r * 0.5f}, 0));
  p.Fill(cap, Rgb(220, 60, 60));
  p.Fill(Shape::Circle({at.x - r * 0.25f, at.y - r * 0.3f}, r * 0.1f), Rgb(255, 255, 255));
  p.Fill(Shape::Circle({at.x + r * 0.2f, at.y - r * 0.2f}, r * 0.08f), Rgb(255, 255, 255));
}

void DrawPalm(Painter& p, Vector2 at, float r) {
  p.Fill(Shape::Capsule({at.x, at.y + r}, {at.x + r * 0.2f, at.y - r * 0.5f}, r * 0.1f),
         Rgb(170, 120, 70));
  // Lies inside the trunk's rounded end, so leaves and trunk meet.
  const Vector2 crown{at.x + r * 0.2f, at.y - r * 0.55f};
  for (float degrees : {-160.f, -120.f, -60.f, -20.f, 30.f, 150.f})
    p.Fill(Shape::Leaf(crown, r * 0.8f, degrees), Rgb(60, 170, 90));
}

void DrawShell(Painter& p, Vector2 at, float r) {
  p.Fill(Shape::Star(at, r, r * 0.7f, 7).Offset(r * 0.15f), Rgb(255, 190, 170));
  p.Fill(Shape::Circle({at.x, at.y + r * 0.3f}, r * 0.25f), Rgb(255, 225, 210));
}

void DrawSnowman(Painter& p, Vector2 at, float r) {
  Shape body = Shape::Circle({at.x, at.y + r * 0.4f}, r * 0.55f)
                   .Union(Shape::Circle({at.x, at.y - r * 0.35f}, r * 0.38f));
  p.Shadow(body, {0, r * 0.15f}, r * 0.2f, 0.2f);
  p.Fill(body, Rgb(255, 255, 255));
  p.Fill(Shape::Polygon({{at.x, at.y - r * 0.38f},
                         {at.x + r * 0.35f, at.y - r * 0.32f},
                         {at.x, at.y - r * 0.26f}}),
         Rgb(255, 140, 40));
}

void DrawLollipop(Painter& p, Vector2 at, float r, Color candy) {
  p.Fill(Shape::Capsule({at.x, at.y}, {at.x, at.y + r * 1.2f}, r * 0.08f), Rgb(255, 255, 255));
  Shape disc = Shape::Circle(at, r * 0.55f);
  p.Fill(disc.Offset(r * 0.05f), Darker(candy, 0.3f));
  p.Fill(disc, candy);
  p.Stroke(Shape::Circle(at, r * 0.3f), r * 0.08f, Rgb(255, 255, 255, 0.8f));
}

void DrawCandyCane(Painter& p, Vector2 at, float r) {
  // The hook is a ring cut to its upper half at at.y - 0.4 r, the height where the straight part
  // ends, so the two join into one outline.
  Shape cane = Shape::Capsule({at.x, at.y + r}, {at.x, at.y - r * 0.4f}, r * 0.14f)
                   .Union(Shape::Circle({at.x + r * 0.3f, at.y - r * 0.4f}, r * 0.42f)
                              .Outline(r * 0.14f)
                              .Intersect(Shape::RoundedRect({at.x + r * 0.3f, at.y - r * 0.7f},
                                                            {r * 0.6f, r * 0.3f}, 0)));
  p.Fill(cane, Rgb(255, 255, 255));
  for (int i = 0; i < 4; ++i) {
    const float y = at.y + r * (0.8f - 0.4f * static_cast<float>(i));
    p.Fill(cane.Intersect(
               Shape::Capsule({at.x - r, y + r * 0.2f}, {at.x + r, y - r * 0.2f}, r * 0.06f)),
           Rgb(230, 50, 80));
  }
}

// One piece of scenery of `theme`, `kind` in [0, 1) picking among its kinds.
void DrawScenery(Painter& p, MapTheme theme, Vector2 at, float r, float kind, float tint) {
  const Color flowers[] = {Rgb(255, 255, 255), Rgb(255, 170, 200), Rgb(200, 180, 255),
                           Rgb(255, 200, 120)};
  const Color candies[] = {Rgb(255, 110, 160), Rgb(120, 200, 255), Rgb(255, 210, 80),
                           Rgb(170, 120, 255)};
  // Scaling by 3.99 instead of 4 keeps the index at 3 even for a tint of 1; a tint of 0.5 gives 1.
  const int pick = static_cast<int>(tint * 3.99f);
  switch (theme) {
    case MapTheme::Meadow:
      if (kind < 0.4f)
        DrawBush(p, at, r, Rgb(70, 160, 90));
      else
        DrawFlower(p, at, r * 0.3f, flowers[pick]);
      break;
    case MapTheme::Forest:
      if (kind < 0.6f)
        DrawFir(p, at, r, Rgb(30, 110, 70), false);
      else
        DrawMushroom(p, at, r * 0.5f);
      break;
    case MapTheme::Beach:
      if (kind < 0.4f)
        DrawPalm(p, at, r);
      else
        DrawShell(p, at, r * 0.3f);
      break;
    case MapTheme::Snow:
      if (kind < 0.6f)
        DrawFir(p, at, r, Rgb(40, 110, 100), true);
      else
        DrawSnowman(p, at, r * 0.7f);
      break;
    case MapTheme::Candy:
      if (kind < 0.5f)
        DrawLollipop(p, at, r * 0.8f, candies[pick]);
      else
        DrawCandyCane(p, at, r * 0.7f);
      break;
  }
}

}  // namespace

void DrawMapPiece(Painter& p, float /*cell*/, MapTheme theme, MapTheme from) {
  const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  // The scale comes from the width alone. The road's far end lands on the top row only if h / unit
  // equals kPieceHeight, so the painter must have the piece's proportions.
  const float unit = w / MapRoad::kPieceWidth;  // pixels per world unit
  const ThemeLook look = LookOf(theme);
  // Picture rows run downward; the road's heights run upward from the bottom joint.
  auto toPicture = [&](float x, float y) { return Vector2{w * 0.5f + x * unit, h - y * unit}; };
  // The same colour at both joints, so pieces of one stretch join without a seam.
  p.FillAll(Paint::Linear({0, h}, {0, 0},
                          {{0, look.groundLow}, {0.5f, look.groundHigh}, {1, look.groundLow}}));
  if (theme == MapTheme::Beach) {
    // The sea along the left, with a line of surf.
    Shape sea([=](Vector2 q) { return q.x - (w * 0.16f + w * 0.03f * std::sin(q.y / h * 12.f)); },
              PixelBox{0, 0, w * 0.2f, h});
    // The surf is the sea grown by 0.012 w and painted first; the sea then covers all but that
    // strip.
    p.Fill(sea.Offset(w * 0.012f), Rgb(255, 255, 255, 0.9f), 2.f);
    p.Fill(sea, Paint::Linear({0, 0}, Rgb(70, 170, 220), {w * 0.2f, 0}, Rgb(120, 210, 230)), 2.f);
  }
  // The radius is half the road's width in pixels. The box has to hold the whole bend, hence the
  // swing plus that radius on either side.
  auto road = [&](float radius) {
    return Shape(
        [=](Vector2 q) {
          const float y = (h - q.y) / unit;
          // Sideways change of the road per unit of height. It has to stay the derivative of
          // MapRoad::PathX, or the road's width will vary along the bend.
          const float slope = MapRoad::kSwing * 2.f * Mathf::PI / MapRoad::kPieceHeight *
                              std::cos(2.f * Mathf::PI * y / MapRoad::kPieceHeight);
          const float x = w * 0.5f + MapRoad::PathX(y) * unit;
          // Dividing the sideways gap by this root approximates the distance square to the road:
          // at slope 1, 10 px sideways count as 7.1. Without it the road would look thinner where
          // it leans.
          return std::fabs(q.x - x) / std::sqrt(1.f + slope * slope) - radius;
        },
        PixelBox{w * 0.5f - (MapRoad::kSwing * unit + radius), 0,
                 w * 0.5f + MapRoad::kSwing * unit + radius, h});
  };
  p.Fill(road(unit * 0.52f), look.verge, 2.f);
  p.Fill(road(unit * 0.44f), look.road, 1.5f);
  // Odd steps are skipped, leaving 24 pebbles kPieceHeight / 24 apart. The first sits 1/96 of the
  // height above the bottom and the last 3/96 below the top, so the spacing stays even across a
  // joint.
  for (int i = 0; i < 48; ++i) {
    const float y = MapRoad::kPieceHeight * (static_cast<float>(i) + 0.5f) / 48.f;
    if (i % 2) continue;
    p.Fill(Shape::Circle(toPicture(MapRoad::PathX(y), y), unit * 0.07f), look.stones);
  }
  // Has to come after the road and pebbles, which the old colours must hide at the bottom edge,
  // and before the scenery, which keeps its own colours.
  if (from != theme) {
    // The first stretch of this country still wears the colours of the last.
    const ThemeLook before = LookOf(from);
    const float band = unit * 3.f;
    Shape bottom = Shape::RoundedRect({w * 0.5f, h - band * 0.5f}, {w, band * 0.5f}, 0);
    // Full colour at the bottom joint, where a piece of the old theme ends in the same groundLow,
    // and clear at the band's top, so neither end shows a line.
    auto fade = [&](Color c) { return Paint::Linear({0, h}, c, {0, h - band}, WithAlpha(c, 0)); };
    p.Fill(bottom, fade(before.groundLow), 0.f);
    // The half widths repeat those of the road above, so the old colours land exactly on it.
    p.Fill(road(unit * 0.52f).Intersect(bottom), fade(before.verge), 2.f);
    p.Fill(road(unit * 0.44f).Intersect(bottom), fade(before.road), 1.5f);
  }
  // Scenery beside the road, never on it; the same on every start.
  Scatter rnd(20240611u + 7919u * static_cast<std::uint32_t>(theme));
  int placed = 0;
  // The limit on tries ends the loop when spots keep being rejected, so a piece may get fewer than
  // 26.
  for (int tries = 0; tries < 300 && placed < 26; ++tries) {
    // The five numbers are drawn before the tests below, so a rejected try uses up as many as an
    // accepted one. Adding, dropping or reordering a draw changes the whole layout.
    const float x = (rnd.Next() - 0.5f) * MapRoad::kPieceWidth * 0.94f;
    const float y = 0.6f + rnd.Next() * (MapRoad::kPieceHeight - 1.2f);
    const float kind = rnd.Next(), tint = rnd.Next();
    const float r = 0.45f + 0.35f * rnd.Next();
    // Measured sideways from the road's middle: with r = 0.5 the centre stays at least 1.6 units
    // away, which leaves 0.58 between the verge's half width of 0.52 and r.
    if (std::fabs(x - MapRoad::PathX(y)) < 1.1f + r) continue;
    // This limit is picture column 0.2 w, just right of the sea's farthest reach at 0.19 w.
    if (theme == MapTheme::Beach && x < -MapRoad::kPieceWidth * 0.3f) continue;
    ++placed;
    // Painted at once in the order drawn, and spots aren't checked against each other, so a later
    // piece may overlap an earlier one.
    DrawScenery(p, theme, toPicture(x, y), r * unit, kind, tint);
  }
}

}  // namespace MapArt
