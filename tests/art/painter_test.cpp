/*
 * Holds shapes, paints and the painter to values that can be worked out by hand. One table of
 * shapes with known points feeds two tests: the first checks the signed distance at those points,
 * the second fills each shape and compares every pixel with that same distance. The fill test
 * therefore relies on the distances being right. The remaining tests check blending, gradient
 * stops and gloss on small pictures.
 */
#include "art/painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// The tests need `inside` and `outside` to be more than 1 from the outline, and `edge` to be
// within 0.75 of it.
struct ShapeCase {
  std::string name;
  Shape shape;
  Vector2 inside, edge, outside;
};

std::vector<ShapeCase> Cases() {
  Vector2 c{50, 50};
  // Sizes are half extents, so the rounded rect's edge is at 50 + 30 = 80. An outline is centred
  // on the old edge: width 6 on radius 20 ends at 23, hence {73, 50}. The two intersecting circles
  // meet above and below c at sqrt(20 * 20 - 10 * 10) = sqrt(300).
  return {
      {"circle", Shape::Circle(c, 20), c, {70, 50}, {80, 50}},
      {"ellipse", Shape::Ellipse(c, {30, 10}), c, {50, 40}, {50, 30}},
      {"rounded rect", Shape::RoundedRect(c, {30, 15}, 5), c, {80, 50}, {50, 70}},
      {"polygon",
       Shape::Polygon({{20.5f, 20}, {80, 20.5f}, {80, 80}, {20, 80}}),
       c,
       {20.2f, 50},
       {10, 50}},
      {"hexagon", Shape::RegularPolygon(c, 30, 6, 0), c, {50, 20}, {50, 15}},
      {"star", Shape::Star(c, 30, 12, 5), c, {50, 20}, {50, 15}},
      {"heart", Shape::Heart(c, 30), c, {50, 50 + 0.552f * 30 / 0.604f}, {50, 90}},
      {"capsule", Shape::Capsule({20, 50}, {80, 50}, 8), c, {50, 58}, {50, 70}},
      {"rotated", Shape::RoundedRect(c, {30, 5.3f}, 0).Rotated(c, 90), c, {50, 80}, {80, 50}},
      {"offset", Shape::Circle(c, 10).Offset(5), c, {65, 50}, {70, 50}},
      {"ring", Shape::Circle(c, 20).Outline(6), {70, 50}, {73, 50}, c},
      {"subtract", Shape::Circle(c, 30).Subtract(Shape::Circle(c, 10)), {70, 50}, {60, 50}, c},
      {"intersect",
       Shape::Circle({40, 50}, 20).Intersect(Shape::Circle({60, 50}, 20)),
       c,
       {50, 50 - std::sqrt(300.f)},
       {25, 50}},
  };
}

TEST(ShapeTest, DistanceIsNegativeInsideZeroOnTheEdgePositiveOutside) {
  for (const ShapeCase& k : Cases()) {
    SCOPED_TRACE(k.name);
    EXPECT_LT(k.shape.Distance(k.inside), -1.f);
    EXPECT_NEAR(k.shape.Distance(k.edge), 0.f, 0.75f);
    EXPECT_GT(k.shape.Distance(k.outside), 1.f);
    // The box must hold the inside point, or a fill limited to it would lose part of the shape.
    const PixelBox& b = k.shape.bounds();
    EXPECT_TRUE(k.inside.x >= b.x0 && k.inside.x <= b.x1 && k.inside.y >= b.y0 &&
                k.inside.y <= b.y1);
  }
}

TEST(PainterTest, FillCoversExactlyTheShapeWithASoftEdge) {
  // Filling skips whole tiles far from the edge and fills tiles deep inside
  // at once; every pixel must still get what its distance says.
  for (const ShapeCase& k : Cases()) {
    SCOPED_TRACE(k.name);
    Painter p(100, 100);
    p.Fill(k.shape, Color{1, 0, 0, 1});
    Image img = p.ToImage();
    int soft = 0;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        // Distance is taken at the pixel's centre, hence the added half. Within half a pixel of
        // the edge coverage is partial, so alpha is left unchecked there.
        float d = k.shape.Distance({x + 0.5f, y + 0.5f});
        int a = img.At(x, y)[3];
        if (d < -0.5f) {
          ASSERT_EQ(a, 255) << x << "," << y;
        }
        if (d > 0.5f) {
          ASSERT_EQ(a, 0) << x << "," << y;
        }
        // Colour is not scaled by alpha: a faint edge pixel is still full red.
        if (a > 0) {
          ASSERT_EQ(img.At(x, y)[0], 255);
        }
        // The rotated bar shows why odd sizes matter: its edge at 55.3 is 0.2 from the pixel
        // centre at 55.5, inside the soft band, while an edge on a whole number is exactly 0.5
        // from the nearest centres.
        soft += a > 0 && a < 255;
      }
    EXPECT_GT(soft, 0) << "no anti-aliased edge";
  }
}

TEST(PainterTest, LayersBlendOverWhatIsBeneath) {
  Painter p(4, 1);
  // Blue covers x from 0 to 2 and red x from 0 to 4, so pixel 0 gets both layers and pixel 3 only
  // the red.
  Shape left = Shape::RoundedRect({1, 0.5f}, {1, 0.5f}, 0);
  p.Fill(left, Color{0, 0, 1, 1});
  p.Fill(Shape::RoundedRect({2, 0.5f}, {2, 0.5f}, 0), Color{1, 0, 0, 0.5f});
  Image img = p.ToImage();
  // Half red over blue: purple and opaque; half red over nothing: red, half clear.
  EXPECT_NEAR(img.At(0, 0)[0], 128, 1);
  EXPECT_NEAR(img.At(0, 0)[2], 128, 1);
  EXPECT_EQ(img.At(0, 0)[3], 255);
  EXPECT_EQ(img.At(3, 0)[0], 255);
  EXPECT_NEAR(img.At(3, 0)[3], 128, 1);
}

TEST(PaintTest, GradientsRunThroughTheirStops) {
  Paint linear = Paint::Linear(
      {0, 0}, {10, 0}, {{0, Color{0, 0, 0, 1}}, {0.5f, Color{1, 0, 0, 1}}, {1, Color{1, 1, 1, 1}}});
  EXPECT_EQ(linear.At({-5, 3}), (Color{0, 0, 0, 1}));
  EXPECT_EQ(linear.At({5, 7}), (Color{1, 0, 0, 1}));
  // 7.5 of 10 is 0.75 along, halfway between the stops at 0.5 and 1, so green is halfway from 0 to
  // 1. Points before the first stop or past the last take that stop's colour.
  EXPECT_NEAR(linear.At({7.5f, 0}).g, 0.5f, 1e-5f);
  EXPECT_EQ(linear.At({20, 0}), (Color{1, 1, 1, 1}));
  EXPECT_TRUE(linear.SameInEveryRow());
  EXPECT_FALSE(linear.SameAlongRows());
  Paint radial = Paint::Radial({5, 5}, 10, Color{1, 1, 1, 1}, Color{1, 1, 1, 0});
  EXPECT_NEAR(radial.At({5, 10}).a, 0.5f, 1e-5f);
  EXPECT_FALSE(radial.SameInEveryRow());
  EXPECT_FALSE(radial.SameAlongRows());
}

TEST(PainterTest, FillAllAndGlossStayWhereTheyBelong) {
  Painter p(30, 20);
  p.FillAll(Paint::Linear({0, 0}, Color{0, 0, 0, 1}, {0, 20}, Color{1, 1, 1, 1}));
  Image img = p.ToImage();
  EXPECT_LT(img.At(10, 0)[0], img.At(10, 19)[0]);
  EXPECT_EQ(img.At(0, 7)[0], img.At(29, 7)[0]);
  Painter g(40, 40);
  Shape body = Shape::Circle({20, 20}, 15);
  g.Gloss(body, 0.8f);
  Image shine = g.ToImage();
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (shine.At(x, y)[3] > 0) {
        ASSERT_LT(body.Distance({x + 0.5f, y + 0.5f}), 0.5f) << x << "," << y;
      }
  // Image rows run downward, so y = 12 is above the centre at 20.
  EXPECT_GT(shine.At(20, 12)[3], shine.At(20, 30)[3]) << "the light sits on top";
}

}  // namespace
