/*
 * Paints obstacles in layers, taking the painter's width as the cell size and expressing nearly
 * every measure as a fraction of it. The functions keep no state between calls, and their result
 * depends on the order of fills, because each fill blends over the earlier ones. A typical figure
 * gets a soft shadow, then a slightly grown dark copy that remains visible as its outline, then a
 * gradient body and finally its details. Coordinates grow downward, so a positive y offset drops a
 * shadow below its figure.
 */
#include "art/obstacle_art.h"

#include <algorithm>
#include <cmath>

namespace ObstacleArt {

// The colour index is clamped while the bite and crack tests use the raw level, so anything below
// 1 looks like level 1 and anything above 3 like level 3.
void DrawBlock(Painter& p, int level) {
  float cell = static_cast<float>(p.width());
  Vector2 c = p.center();
  const Color shades[] = {Rgb(214, 150, 92), Rgb(166, 98, 54), Rgb(112, 62, 38)};
  Color base = shades[std::clamp(level, 1, 3) - 1];
  Shape block = Shape::RoundedRect(c, {cell * 0.46f, cell * 0.46f}, cell * 0.1f);
  // The weakest block has a bite out of one corner.
  Shape bite = Shape::Circle({c.x + cell * 0.44f, c.y + cell * 0.44f}, cell * 0.14f);
  // The bite must be cut before the first paint call, since the shadow, the outline and the raised
  // squares are all derived from this shape.
  if (level <= 1) block = block.Subtract(bite);
  p.Shadow(block, {0, cell * 0.03f}, cell * 0.05f, 0.5f);
  p.Fill(block.Offset(cell * 0.02f), Darker(base, 0.6f));
  p.Fill(block, Paint::Linear({0, c.y - cell * 0.46f}, Lighter(base, 0.15f),
                              {0, c.y + cell * 0.46f}, Darker(base, 0.2f)));
  // Four raised squares, like a bar of chocolate.
  float q = cell * 0.2f;
  // Each square reaches 0.2 cell either side of a centre 0.215 cell from the middle, so it spans
  // 0.015 to 0.415 and leaves a groove of 0.03 cell between neighbours. Intersecting with the
  // shrunken block keeps the squares off the rim and out of the bite.
  for (float dx : {-1.f, 1.f}) {
    for (float dy : {-1.f, 1.f}) {
      Vector2 at{c.x + dx * cell * 0.215f, c.y + dy * cell * 0.215f};
      Shape piece =
          Shape::RoundedRect(at, {q, q}, cell * 0.05f).Intersect(block.Offset(-cell * 0.03f));
      // This dark copy is shifted right and down, so only a thin edge of it remains visible once
      // the square is painted over it.
      p.Fill(piece.Moved({cell * 0.015f, cell * 0.02f}), WithAlpha(Darker(base, 0.45f), 0.8f));
      p.Fill(piece, Paint::Linear({0, at.y - q}, Lighter(base, 0.3f), {0, at.y + q},
                                  Lighter(base, 0.05f)));
      p.Gloss(piece, 0.22f);
    }
  }
  Color crack = Darker(base, 0.65f);
  // Points are fractions of a cell measured from the centre. The first point only sets prev, so
  // four points give three capsules, whose round ends close the bends.
  auto crackLine = [&](std::initializer_list<Vector2> pts) {
    const Vector2* prev = nullptr;
    for (const Vector2& v : pts) {
      if (prev)
        p.Fill(Shape::Capsule({c.x + prev->x * cell, c.y + prev->y * cell},
                              {c.x + v.x * cell, c.y + v.y * cell}, cell * 0.018f),
               crack);
      prev = &v;
    }
  };
  // The tests add up: level 3 has no crack, level 2 has this one, and level 1 has all three. The
  // last crack starts at (-0.05, 0.1), a point of this one, so it looks like a fork.
  if (level <= 2) crackLine({{-0.44f, -0.1f}, {-0.2f, -0.05f}, {-0.05f, 0.1f}, {0.1f, 0.12f}});
  if (level <= 1) {
    crackLine({{0.3f, -0.44f}, {0.18f, -0.22f}, {0.25f, -0.02f}, {0.44f, 0.1f}});
    crackLine({{-0.05f, 0.1f}, {-0.12f, 0.3f}, {-0.05f, 0.44f}});
  }
}

void DrawBranch(Painter& p) {
  float cell = static_cast<float>(p.width());
  Color bark = Rgb(140, 92, 52);
  Color dark = Rgb(60, 36, 20);
  Color leaf = Rgb(96, 196, 80);
  struct Twig {
    Vector2 a, b;
  };
  // Two twigs crossing corner to corner, with a bow along each so it looks grown.
  const Twig twigs[] = {{{0.08f, 0.14f}, {0.92f, 0.86f}}, {{0.9f, 0.1f}, {0.1f, 0.9f}}};
  // Each twig is finished before the next begins, so the second lies on top where they cross.
  for (const Twig& t : twigs) {
    Vector2 a = t.a * cell, b = t.b * cell;
    // Lowering the midpoint bends the twig: for the first one it moves from (0.5, 0.5) to (0.5,
    // 0.55) of a cell. Both capsules share this point, which keeps the joint closed.
    Vector2 mid = (a + b) * 0.5f + Vector2{0, cell * 0.05f};
    Shape twig = Shape::Capsule(a, mid, cell * 0.04f).Union(Shape::Capsule(mid, b, cell * 0.035f));
    p.Shadow(twig, {0, cell * 0.02f}, cell * 0.04f, 0.45f);
    p.Fill(twig.Offset(cell * 0.018f), dark);
    p.Fill(twig, Paint::Linear({0, 0}, Lighter(bark, 0.2f), {cell, cell}, Darker(bark, 0.1f)));
    p.Fill(Shape::Capsule(a + Vector2{0, -cell * 0.012f}, mid + Vector2{0, -cell * 0.012f},
                          cell * 0.01f),
           WithAlpha(Lighter(bark, 0.45f), 0.7f));
  }
  // Entry i here pairs with entry i of turns, and the loop below runs to a fixed 4, so all three
  // must change together.
  const Vector2 leaves[] = {{0.22f, 0.25f}, {0.78f, 0.75f}, {0.76f, 0.22f}, {0.26f, 0.78f}};
  const float turns[] = {-60.f, 120.f, 40.f, 220.f};
  for (int i = 0; i < 4; ++i) {
    Shape l = Shape::Leaf(leaves[i] * cell, cell * 0.2f, turns[i]);
    p.Fill(l.Offset(cell * 0.015f), Darker(leaf, 0.55f));
    p.Fill(l, Paint::Linear(leaves[i] * cell, Lighter(leaf, 0.25f),
                            leaves[i] * cell + Vector2{cell * 0.1f, cell * 0.1f}, leaf));
  }
}

void DrawWeed(Painter& p) {
  float cell = static_cast<float>(p.width());
  Vector2 c = p.center();
  Color green = Rgb(74, 168, 64);
  // A bush of overlapping round clumps, back to front.
  struct Clump {
    float x, y, r, light;
  };
  const Clump clumps[] = {{-0.22f, -0.14f, 0.2f, 0.f},  {0.2f, -0.16f, 0.21f, 0.f},
                          {0.f, -0.26f, 0.19f, 0.05f},  {-0.26f, 0.14f, 0.2f, 0.1f},
                          {0.24f, 0.12f, 0.21f, 0.1f},  {0.f, 0.02f, 0.24f, 0.2f},
                          {-0.1f, 0.26f, 0.18f, 0.25f}, {0.14f, 0.27f, 0.17f, 0.25f}};
  // The union needs a shape to start from; the loop adds the first clump again, which changes
  // nothing.
  Shape outline =
      Shape::Circle({c.x + clumps[0].x * cell, c.y + clumps[0].y * cell}, clumps[0].r * cell);
  for (const Clump& k : clumps)
    outline = outline.Union(Shape::Circle({c.x + k.x * cell, c.y + k.y * cell}, k.r * cell));
  p.Shadow(outline, {0, cell * 0.03f}, cell * 0.05f, 0.5f);
  p.Fill(outline.Offset(cell * 0.025f), Darker(green, 0.65f));
  // Table order is paint order, and light never falls along it, so the clumps in front are also
  // the brighter ones.
  for (const Clump& k : clumps) {
    Vector2 at{c.x + k.x * cell, c.y + k.y * cell};
    Shape s = Shape::Circle(at, k.r * cell);
    Color col = Lighter(green, k.light);
    p.Fill(s.Offset(cell * 0.012f), WithAlpha(Darker(green, 0.5f), 0.8f));
    p.Fill(s, Paint::Radial({at.x - k.r * cell * 0.35f, at.y - k.r * cell * 0.45f},
                            k.r * cell * 1.3f, Lighter(col, 0.3f), Darker(col, 0.15f)));
  }
  // Blades of grass sticking out.
  const float blades[] = {-30.f, -8.f, 14.f, 34.f};
  for (float deg : blades) {
    // The angle also sets the position: -30 puts the blade 0.12 cell left of centre and 34 puts it
    // 0.136 right, so the blades fan outward.
    Shape l = Shape::Leaf({c.x + deg * cell * 0.004f, c.y - cell * 0.2f}, cell * 0.24f, deg);
    p.Fill(l.Offset(cell * 0.012f), Darker(green, 0.6f));
    p.Fill(l, Lighter(green, 0.3f));
  }
  // A few tiny flowers.
  const Vector2 flowers[] = {{-0.18f, 0.04f}, {0.2f, 0.2f}, {0.06f, -0.12f}};
  for (Vector2 f : flowers) {
    Vector2 at = c + f * cell;
    p.Fill(Shape::Star(at, cell * 0.045f, cell * 0.025f, 5).Offset(cell * 0.01f),
           Rgb(255, 250, 240));
    p.Fill(Shape::Circle(at, cell * 0.018f), Rgb(255, 200, 60));
  }
}

void DrawJelly(Painter& p, int layers) {
  float cell = static_cast<float>(p.width());
  Vector2 c = p.center();
  // Most of the jelly hides under its chip: the two layers differ most at the
  // cell's edge, in colour, strength and the width of the rim.
  bool thick = layers >= 2;
  Color jam = thick ? Rgb(196, 36, 140) : Rgb(255, 150, 200);
  Shape slab = Shape::RoundedRect(c, {cell * 0.48f, cell * 0.48f}, cell * 0.16f);
  p.Fill(slab, Paint::Radial(c, cell * 0.7f, WithAlpha(jam, thick ? 0.8f : 0.4f),
                             WithAlpha(Darker(jam, 0.15f), thick ? 0.98f : 0.6f)));
  p.Fill(slab.Offset(-cell * 0.02f).Outline(cell * (thick ? 0.08f : 0.035f)),
         WithAlpha(Lighter(jam, thick ? 0.2f : 0.45f), 0.95f));
  if (thick) {
    // The second layer's own rim inside the first, with a dark seam between them.
    p.Fill(slab.Offset(-cell * 0.11f).Outline(cell * 0.02f), WithAlpha(Darker(jam, 0.5f), 0.9f));
    p.Fill(slab.Offset(-cell * 0.14f).Outline(cell * 0.04f), WithAlpha(Lighter(jam, 0.35f), 0.9f));
  }
  p.Fill(Shape::Capsule({c.x - cell * 0.3f, c.y - cell * 0.36f},
                        {c.x - cell * 0.05f, c.y - cell * 0.38f}, cell * 0.03f),
         Color{1, 1, 1, 0.7f}, 1.5f);
  p.Fill(Shape::Circle({c.x - cell * 0.37f, c.y - cell * 0.24f}, cell * 0.03f),
         Color{1, 1, 1, 0.65f}, 1.5f);
}

}  // namespace ObstacleArt
