#include "art/chip_art.h"

namespace ChipArt {

Color BaseColor(int colorId) {
  // Spread in lightness as well as hue: red dark, orange middle, yellow light,
  // a bluish green, a sky blue, a deep purple.
  switch (colorId) {
    case 0:
      return Rgb(226, 46, 58);
    case 1:
      return Rgb(34, 178, 96);
    case 2:
      return Rgb(48, 146, 240);
    case 3:
      return Rgb(255, 214, 46);
    case 4:
      return Rgb(146, 72, 212);
    case 5:
      return Rgb(248, 122, 22);
    default:
      return Rgb(200, 200, 200);
  }
}

Shape Body(int colorId, Vector2 c, float cell) {
  float round = cell * 0.06f;
  switch (colorId) {
    case 0:  // circle
      return Shape::Circle(c, cell * 0.40f);
    case 1:  // triangle, point up; its centroid sits a little low to look centred
      return Shape::RegularPolygon({c.x, c.y + cell * 0.105f}, cell * 0.42f, 3, 0)
          .Offset(cell * 0.07f);
    case 2:  // diamond
      return Shape::Polygon({{c.x, c.y - cell * 0.44f + round},
                             {c.x + cell * 0.38f - round, c.y},
                             {c.x, c.y + cell * 0.44f - round},
                             {c.x - cell * 0.38f + round, c.y}})
          .Offset(round);
    case 3:  // five-point star
      return Shape::Star({c.x, c.y + cell * 0.02f}, cell * 0.44f - round * 0.7f,
                         cell * 0.215f - round * 0.3f, 5)
          .Offset(round * 0.7f);
    case 4: {  // a four-petal flower, petals up, down and to the sides
      float d = cell * 0.22f, r = cell * 0.2f;
      Shape flower = Shape::Circle(c, cell * 0.15f);
      for (Vector2 at : {Vector2{0, -d}, Vector2{0, d}, Vector2{-d, 0}, Vector2{d, 0}})
        flower = flower.SmoothUnion(Shape::Circle(c + at, r), cell * 0.03f);
      return flower;
    }
    case 5:  // rounded square
      return Shape::RoundedRect(c, {cell * 0.35f, cell * 0.35f}, cell * 0.11f);
    default:
      return Shape::Circle(c, cell * 0.3f);
  }
}

void DrawGlossyBody(Painter& p, const Shape& body, Color color, float cell) {
  const PixelBox& b = body.bounds();
  p.Shadow(body, {0, cell * 0.035f}, cell * 0.06f, 0.45f);
  p.Fill(body.Offset(cell * 0.03f), Darker(color, 0.6f), 1.2f);
  p.Fill(body,
         Paint::Linear({0, b.y0}, b.y1 > b.y0 ? Vector2{0, b.y1} : Vector2{0, b.y0 + 1},
                       {{0, Lighter(color, 0.35f)}, {0.5f, color}, {1, Darker(color, 0.28f)}}));
  // A lighter inner facet gives the chip a cut-gem depth.
  Shape facet = body.Offset(-cell * 0.11f);
  p.Fill(facet,
         Paint::Linear({0, b.y0}, {0, b.y1},
                       {{0, WithAlpha(Lighter(color, 0.5f), 0.55f)},
                        {1, WithAlpha(Darker(color, 0.1f), 0.15f)}}),
         1.5f);
  p.Fill(body.Offset(-cell * 0.03f).Outline(cell * 0.025f), WithAlpha(Lighter(color, 0.6f), 0.35f));
  p.Gloss(body, 0.7f);
}

void DrawChip(Painter& p, int colorId) {
  float cell = static_cast<float>(p.width());
  DrawGlossyBody(p, Body(colorId, p.center(), cell), BaseColor(colorId), cell);
}

}  // namespace ChipArt
