/*
 * Builds small meadow pictures from layered fills whose measures are fractions of r, so each
 * picture scales as a whole.
 */
#include "art/map_scenery.h"

namespace MapArt {

void DrawBush(Painter& p, Vector2 at, float r, Color green) {
  Shape bush = Shape::Circle({at.x - r * 0.55f, at.y + r * 0.1f}, r * 0.6f)
                   .Union(Shape::Circle({at.x + r * 0.5f, at.y + r * 0.15f}, r * 0.55f))
                   .Union(Shape::Circle({at.x, at.y - r * 0.2f}, r * 0.7f));
  p.Shadow(bush, {0, r * 0.2f}, r * 0.3f, 0.18f);
  p.Fill(bush,
         Paint::Linear({0, at.y - r}, Lighter(green, 0.2f), {0, at.y + r}, Darker(green, 0.15f)));
}

void DrawFlower(Painter& p, Vector2 at, float r, Color petals) {
  // The offset swells the star's thin points into petals, which therefore reach beyond r.
  p.Fill(Shape::Star(at, r, r * 0.5f, 5).Offset(r * 0.25f), petals);
  p.Fill(Shape::Circle(at, r * 0.35f), Rgb(255, 214, 80));
}

}  // namespace MapArt
