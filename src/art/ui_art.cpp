/*
 * Paints the interface sprites by stacking filled shapes from back to front: typically a shadow, a
 * dark rim made by growing the shape, a gradient face and a gloss. Measurements are fractions of
 * the picture's shorter side or its height, so a sprite keeps its look at different sizes, with a
 * few pixel minimums for thin lines. The functions keep no state between calls and write only to
 * the painter they are given. The order of the fills matters, because later layers hide the joins
 * and cut ends of earlier ones.
 */
#include "art/ui_art.h"

#include <algorithm>
#include <cmath>

namespace UiArt {

namespace {

// The dark violet used for rims here, so the panel, round button, score bar, booster slot and
// music icon share one outline colour.
const Color kInk = Rgb(52, 30, 84);

// The unit for most measurements. Taking the shorter side keeps borders and corners in proportion
// on wide pictures such as the 4 by 3 panel.
float Short(const Painter& p) {
  return static_cast<float>(std::min(p.width(), p.height()));
}

// A rounded rectangle filling the picture except for `inset` pixels on each side. Too large a
// radius is capped by RoundedRect.
Shape Whole(const Painter& p, float inset, float radius) {
  return Shape::RoundedRect(p.center(), {p.width() * 0.5f - inset, p.height() * 0.5f - inset},
                            radius);
}

}  // namespace

void DrawPanel(Painter& p) {
  float s = Short(p);
  // At least two pixels, so the rim survives at small sizes: a short side of 144 gives about 5,
  // while 40 would give only 1.4.
  float border = std::max(2.f, s * 0.035f);
  Shape outer = Whole(p, s * 0.03f, s * 0.12f);
  p.Shadow(outer, {0, s * 0.015f}, s * 0.03f, 0.45f);
  p.Fill(outer, kInk);
  // The face is the outer shape shrunk by the border, which leaves the ink showing as an even rim.
  Shape face = outer.Offset(-border);
  p.Fill(face, Paint::Linear({0, 0}, Rgb(255, 246, 226), {0, static_cast<float>(p.height())},
                             Rgb(250, 214, 180)));
  // A thin decorative line one more border width inside the face, kept at least a pixel wide.
  p.Fill(face.Offset(-border).Outline(std::max(1.f, s * 0.012f)), Rgb(222, 170, 130, 0.7f));
}

void DrawBackdrop(Painter& p) {
  const float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  // Dusk: deep violet at the top warming to plum below, with soft lights afloat.
  p.FillAll(Paint::Linear({0, 0}, {0, h},
                          {{0, Rgb(30, 20, 58)}, {0.55f, Rgb(52, 30, 82)}, {1, Rgb(84, 42, 96)}}));
  // The outer stop repeats the same colour with zero alpha, so the glow fades out without shifting
  // its hue.
  p.FillAll(Paint::Radial({w * 0.5f, h * 0.45f}, std::max(w, h) * 0.6f, Rgb(120, 80, 170, 0.22f),
                          Rgb(120, 80, 170, 0)));
  struct Light {
    float x, y, r, a;
  };
  // x and y are fractions of the width and height, r of the shorter side. In a 300 by 400 picture
  // the first light is centred at (45, 48) with a radius of 48.
  const Light lights[] = {{0.15f, 0.12f, 0.16f, 0.10f}, {0.82f, 0.22f, 0.22f, 0.08f},
                          {0.30f, 0.55f, 0.10f, 0.07f}, {0.75f, 0.68f, 0.14f, 0.09f},
                          {0.10f, 0.85f, 0.20f, 0.08f}, {0.55f, 0.92f, 0.12f, 0.07f}};
  const float s = std::min(w, h);
  for (const Light& l : lights) {
    const Vector2 c{w * l.x, h * l.y};
    // The alpha in the table is doubled at the centre and falls to zero at the rim, so the first
    // light peaks at 0.2.
    p.Fill(Shape::Circle(c, s * l.r),
           Paint::Radial(c, s * l.r, Rgb(255, 214, 240, l.a * 2), Rgb(255, 214, 240, 0)),
           s * 0.05f);
  }
}

void DrawButton(Painter& p, bool pressed) {
  float h = static_cast<float>(p.height());
  // Room for the lip is taken from the button's height. At h = 100 the lip is 9, the outer shape
  // spans 4 to 87 and its copy moved down spans 13 to 96, so both states keep a margin of 4 at top
  // and bottom.
  float lip = h * 0.09f;
  Color green = pressed ? Rgb(70, 170, 60) : Rgb(96, 206, 76);
  Shape outer = Shape::RoundedRect(
      {p.center().x, p.center().y - lip * 0.5f},
      {p.width() * 0.5f - h * 0.04f, h * 0.5f - lip * 0.5f - h * 0.04f}, h * 0.4f);
  // Unpressed, the face sits above a darker lip; pressed, it sinks onto it.
  Shape face = (pressed ? outer.Moved({0, lip}) : outer).Offset(-h * 0.05f);
  // The darkest layer goes down first and reaches slightly beyond the lip, which leaves a thin
  // outline along the bottom in both states.
  p.Fill(outer.Moved({0, lip}).Offset(h * 0.02f), Darker(green, 0.7f));
  if (!pressed) p.Fill(outer.Moved({0, lip}), Darker(green, 0.35f));
  // Growing the face by what it was shrunk by restores the outer edge, so this layer remains as a
  // rim around the face painted next.
  p.Fill(face.Offset(h * 0.05f), Darker(green, 0.6f));
  // Shrinking does not shrink the box, so the gradient spans the height of the outer shape, a
  // little more than the face itself.
  const PixelBox& b = face.bounds();
  p.Fill(face, Paint::Linear({0, b.y0}, Lighter(green, 0.3f), {0, b.y1}, Darker(green, 0.1f)));
  if (!pressed) p.Gloss(face, 0.45f);
}

void DrawStar(Painter& p, bool lit) {
  float s = Short(p);
  // The top tip lies 0.42 above the centre but the lowest tips only about 0.34 below it, so the
  // star is moved down slightly to look centred.
  Vector2 c{p.center().x, p.center().y + s * 0.03f};
  // Growing the star rounds its sharp tips.
  Shape star = Shape::Star(c, s * 0.42f, s * 0.2f, 5).Offset(s * 0.03f);
  const PixelBox& b = star.bounds();
  if (lit) {
    Color gold = Rgb(255, 206, 40);
    // The halo goes down before the star so that it shows only around it.
    p.Fill(Shape::Circle(c, s * 0.5f),
           Paint::Radial(c, s * 0.5f, Rgb(255, 240, 150, 0.45f), Rgb(255, 240, 150, 0)), 2.f);
    p.Fill(star.Offset(s * 0.04f), Rgb(150, 70, 10));
    p.Fill(star, Paint::Linear({0, b.y0}, Lighter(gold, 0.45f), {0, b.y1}, Rgb(240, 150, 20)));
    p.Fill(star.Offset(-s * 0.08f), WithAlpha(Lighter(gold, 0.4f), 0.5f), 1.5f);
    p.Gloss(star, 0.55f);
  } else {
    // Uses the same star and rim width as the lit version, so swapping one picture for the other
    // does not make the star jump or change size.
    p.Fill(star.Offset(s * 0.04f), Rgb(30, 30, 50, 0.8f));
    p.Fill(star, Paint::Linear({0, b.y0}, Rgb(110, 110, 140), {0, b.y1}, Rgb(70, 70, 96)));
    p.Fill(star.Offset(-s * 0.08f), Rgb(60, 60, 84, 0.6f), 1.5f);
  }
}

void DrawLock(Painter& p) {
  float s = Short(p);
  Vector2 c = p.center();
  Color metal = Rgb(255, 196, 60);
  // The shackle is the band along a rounded rectangle's edge with its lower part cut off. The cut
  // lies 0.03 above the centre while the body starts 0.10 above it, so the open ends are hidden
  // behind the body.
  Shape shackle =
      Shape::RoundedRect({c.x, c.y - s * 0.14f}, {s * 0.19f, s * 0.22f}, s * 0.19f)
          .Outline(s * 0.08f)
          .Intersect(Shape::RoundedRect({c.x, c.y - s * 0.25f}, {s * 0.3f, s * 0.22f}, 0));
  Shape body = Shape::RoundedRect({c.x, c.y + s * 0.14f}, {s * 0.3f, s * 0.24f}, s * 0.07f);
  // One shadow for the joined figure; two separate ones would darken each other where they
  // overlap.
  p.Shadow(body.Union(shackle), {0, s * 0.03f}, s * 0.05f, 0.45f);
  p.Fill(shackle.Offset(s * 0.03f), Rgb(70, 40, 10));
  p.Fill(shackle, Paint::Linear({c.x - s * 0.2f, 0}, Rgb(240, 240, 250), {c.x + s * 0.2f, 0},
                                Rgb(150, 150, 170)));
  // The body has to come after the shackle, because it covers the shackle's cut ends.
  p.Fill(body.Offset(s * 0.03f), Rgb(70, 40, 10));
  p.Fill(body, Paint::Linear({0, c.y - s * 0.1f}, Lighter(metal, 0.35f), {0, c.y + s * 0.38f},
                             Darker(metal, 0.3f)));
  // A circle and a narrow upright bar below it overlap to form the keyhole.
  Shape hole =
      Shape::Circle({c.x, c.y + s * 0.1f}, s * 0.055f)
          .Union(Shape::RoundedRect({c.x, c.y + s * 0.2f}, {s * 0.025f, s * 0.08f}, s * 0.02f));
  p.Fill(hole, Rgb(70, 40, 10));
  p.Gloss(body, 0.45f);
}

// Paints the shadow, ink ring, white ring and coloured face, with radii of 0.45, 0.42 and 0.36 of
// the short side from the ink inward. The face is returned so that the caller can add gloss or
// other details that follow its edge.
Shape DrawRoundButton(Painter& p, Color color) {
  const float s = Short(p);
  const Vector2 c = p.center();
  Shape disc = Shape::Circle(c, s * 0.42f);
  p.Shadow(disc, {0, s * 0.04f}, s * 0.06f, 0.5f);
  p.Fill(disc.Offset(s * 0.03f), kInk);
  p.Fill(disc, Rgb(255, 255, 255));
  Shape face = disc.Offset(-s * 0.06f);
  p.Fill(face, Paint::Linear({0, c.y - s * 0.4f}, Lighter(color, 0.35f), {0, c.y + s * 0.4f},
                             Darker(color, 0.25f)));
  return face;
}

void DrawMapButton(Painter& p) {
  // The button is an argument of Gloss, so it is fully painted before the gloss goes on top.
  p.Gloss(DrawRoundButton(p, Rgb(240, 80, 150)), 0.5f);
}

// Paints either the empty trough or the coloured fill. Both start from the same bar shape, and the
// fill is inset by a tenth of the height, so it lies within the trough when two pictures of equal
// size are stacked.
void DrawScoreBar(Painter& p, bool fill) {
  float h = static_cast<float>(p.height());
  Shape bar = Whole(p, h * 0.06f, h * 0.44f);
  const PixelBox& b = bar.bounds();
  if (!fill) {
    p.Fill(bar.Offset(h * 0.04f), kInk);
    p.Fill(bar, Paint::Linear({0, b.y0}, Rgb(26, 18, 50), {0, b.y1}, Rgb(64, 50, 100)));
    return;
  }
  Shape inner = bar.Offset(-h * 0.1f);
  // The colours run along the bar from yellow to red-orange, whereas the trough is shaded from top
  // to bottom.
  p.Fill(inner, Paint::Linear(
                    {b.x0, 0}, {b.x1, 0},
                    {{0, Rgb(255, 230, 80)}, {0.6f, Rgb(255, 170, 40)}, {1, Rgb(255, 110, 60)}}));
  // A pale strip in the upper part of the bar gives it a rounded look.
  p.Fill(
      Shape::RoundedRect({p.center().x, b.y0 + h * 0.32f}, {b.width() * 0.47f, h * 0.1f}, h * 0.1f),
      Color{1, 1, 1, 0.45f}, 1.5f);
}

void DrawLife(Painter& p) {
  float s = Short(p);
  Vector2 c = p.center();
  Shape heart = Shape::Heart({c.x, c.y + s * 0.02f}, s * 0.4f);
  const PixelBox& b = heart.bounds();
  Color red = Rgb(240, 56, 80);
  p.Shadow(heart, {0, s * 0.03f}, s * 0.05f, 0.45f);
  p.Fill(heart.Offset(s * 0.04f), Rgb(100, 10, 30));
  // The gradient ends are taken from the heart's own box, so the shading stays fitted if the heart
  // is moved or resized.
  p.Fill(heart, Paint::Linear({0, b.y0}, Lighter(red, 0.3f), {0, b.y1}, Darker(red, 0.2f)));
  p.Gloss(heart, 0.55f);
}

void DrawSeed(Painter& p) {
  float s = Short(p);
  // The seed sits below the middle to leave room for the sprout above it.
  Vector2 c{p.center().x, p.center().y + s * 0.15f};
  // A plump seed with a little sprout: the game's currency.
  Shape seed = Shape::Ellipse(c, {s * 0.3f, s * 0.24f}).Rotated(c, -15.f);
  Color brown = Rgb(196, 128, 64);
  Color green = Rgb(110, 200, 70);
  // The root lies 0.18 above the seed's centre, inside its upper edge, so the seed painted later
  // hides the foot of the stem.
  Vector2 root{c.x + s * 0.02f, c.y - s * 0.18f}, top{c.x + s * 0.04f, c.y - s * 0.34f};
  Shape stem = Shape::Capsule(root, top, s * 0.03f);
  // Both leaves grow from the top of the stem. A negative angle leans left and a positive one
  // right, and the unequal lengths keep the sprout from looking mirrored.
  Shape leaves = Shape::Leaf(top, s * 0.22f, -55.f).Union(Shape::Leaf(top, s * 0.26f, 60.f));
  Shape sprout = stem.Union(leaves);
  p.Shadow(seed.Union(sprout), {0, s * 0.03f}, s * 0.05f, 0.45f);
  p.Fill(sprout.Offset(s * 0.03f), Rgb(30, 70, 20));
  p.Fill(sprout, Paint::Linear({0, top.y - s * 0.15f}, Lighter(green, 0.3f), {0, root.y},
                               Darker(green, 0.15f)));
  p.Fill(seed.Offset(s * 0.035f), Rgb(70, 36, 14));
  // The light centre is shifted up and to the left, which makes the flat ellipse look round.
  p.Fill(seed, Paint::Radial({c.x - s * 0.1f, c.y - s * 0.1f}, s * 0.42f, Lighter(brown, 0.3f),
                             Darker(brown, 0.3f)));
  // The seam down the middle of the seed.
  p.Fill(Shape::Capsule({c.x - s * 0.16f, c.y + s * 0.06f}, {c.x + s * 0.17f, c.y - s * 0.03f},
                        s * 0.014f),
         WithAlpha(Darker(brown, 0.5f), 0.7f));
  p.Gloss(seed, 0.5f);
}

void DrawBadge(Painter& p) {
  float s = Short(p);
  Vector2 c = p.center();
  // A round count badge: white ring, cherry face; the count is written over it.
  Shape disc = Shape::Circle(c, s * 0.44f);
  Color cherry = Rgb(235, 60, 90);
  p.Shadow(disc, {0, s * 0.03f}, s * 0.05f, 0.45f);
  p.Fill(disc, Rgb(255, 255, 255));
  // Shrinking the face by 0.06 of the short side leaves the white ring, from radius 0.38 to 0.44.
  Shape face = disc.Offset(-s * 0.06f);
  p.Fill(face, Paint::Linear({0, c.y - s * 0.4f}, Lighter(cherry, 0.3f), {0, c.y + s * 0.4f},
                             Darker(cherry, 0.2f)));
  p.Gloss(face, 0.4f);
}

void DrawBoosterSlot(Painter& p) {
  float s = Short(p);
  Vector2 c = p.center();
  // The round tray a booster's icon sits in on the booster bar.
  Shape tray = Shape::RoundedRect(c, {s * 0.46f, s * 0.46f}, s * 0.2f);
  p.Shadow(tray, {0, s * 0.04f}, s * 0.06f, 0.5f);
  p.Fill(tray.Offset(s * 0.025f), kInk);
  p.Fill(tray, Paint::Linear({0, c.y - s * 0.46f}, Rgb(255, 244, 214), {0, c.y + s * 0.46f},
                             Rgb(238, 200, 150)));
  // A paler inner area covers the middle and leaves the gradient visible as a rim of 0.07.
  p.Fill(tray.Offset(-s * 0.07f), Rgb(255, 236, 200, 0.8f));
  p.Gloss(tray, 0.3f);
}

void DrawParticle(Painter& p) {
  float s = Short(p);
  // Fills the whole picture and lets alpha alone shape the dot: 1 at the centre, 0.7 at 30 percent
  // of the radius and 0 at half the short side, so no hard edge appears.
  p.FillAll(Paint::Radial(
      p.center(), s * 0.5f,
      {{0, Color{1, 1, 1, 1}}, {0.3f, Color{1, 1, 1, 0.7f}}, {1, Color{1, 1, 1, 0}}}));
}

void DrawLightning(Painter& p) {
  float w = static_cast<float>(p.width()), h = static_cast<float>(p.height());
  Color glow = Rgb(170, 220, 255);
  // A beam with soft, tapering ends, so a stretched ray fades out instead of
  // stopping at a hard edge.
  const Shape beam = Shape::Capsule({h * 0.5f, h * 0.5f}, {w - h * 0.5f, h * 0.5f}, h * 0.5f);
  // The colours run across the beam and mirror about its middle: a white core, a bright band on
  // each side and full transparency at the long edges.
  p.Fill(beam,
         Paint::Linear({0, 0}, {0, h},
                       {{0.f, WithAlpha(glow, 0.f)},
                        {0.25f, WithAlpha(glow, 0.25f)},
                        {0.42f, WithAlpha(Lighter(glow, 0.6f), 0.85f)},
                        {0.5f, Color{1, 1, 1, 1}},
                        {0.58f, WithAlpha(Lighter(glow, 0.6f), 0.85f)},
                        {0.75f, WithAlpha(glow, 0.25f)},
                        {1.f, WithAlpha(glow, 0.f)}}),
         h * 0.6f);
}

void DrawMusicIcon(Painter& p, bool on) {
  float s = Short(p);
  Vector2 c = p.center();
  // A pair of quavers joined by a beam.
  Vector2 h1{c.x - s * 0.16f, c.y + s * 0.2f}, h2{c.x + s * 0.18f, c.y + s * 0.12f};
  // Each head is tilted about its own centre before they are joined; turning the joined pair about
  // one point would move the heads as well.
  Shape heads = Shape::Ellipse(h1, {s * 0.11f, s * 0.085f})
                    .Rotated(h1, -20)
                    .Union(Shape::Ellipse(h2, {s * 0.11f, s * 0.085f}).Rotated(h2, -20));
  // The stems stand 0.09 right of the head centres, inside the heads' half width of 0.11, so they
  // overlap. The right head and its stem top are both 0.08 higher, which keeps the stems equally
  // long.
  Vector2 t1{h1.x + s * 0.09f, c.y - s * 0.26f}, t2{h2.x + s * 0.09f, c.y - s * 0.34f};
  Shape stems = Shape::Capsule({h1.x + s * 0.09f, h1.y - s * 0.02f}, t1, s * 0.03f)
                    .Union(Shape::Capsule({h2.x + s * 0.09f, h2.y - s * 0.02f}, t2, s * 0.03f));
  // The beam is widened by the stem radius on both sides, so its ends are flush with the outer
  // edges of the stems.
  Shape beam = Shape::Polygon({{t1.x - s * 0.03f, t1.y},
                               {t2.x + s * 0.03f, t2.y},
                               {t2.x + s * 0.03f, t2.y + s * 0.1f},
                               {t1.x - s * 0.03f, t1.y + s * 0.1f}});
  Shape note = heads.Union(stems).Union(beam);
  // The parts are joined before being grown, so the ink follows the outside of the whole note and
  // draws no lines across the joins.
  p.Fill(note.Offset(s * 0.04f), kInk);
  p.Fill(note, on ? Rgb(255, 255, 255) : Rgb(170, 170, 190));
  if (!on) {
    Shape slash = Shape::Capsule({c.x - s * 0.36f, c.y - s * 0.36f},
                                 {c.x + s * 0.36f, c.y + s * 0.36f}, s * 0.045f);
    // The slash gets its own ink rim on top of the finished note, which keeps it distinct where it
    // crosses the grey.
    p.Fill(slash.Offset(s * 0.035f), kInk);
    p.Fill(slash, Rgb(240, 70, 80));
  }
}

}  // namespace UiArt
