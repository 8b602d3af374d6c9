/*
 * Checks the screen layout as plain arithmetic, with no engine or camera. The first test takes the
 * HUD, footer and board areas for a screen size and checks that they are on the screen, apart from
 * each other and arranged to suit its aspect. The second takes the framing for several board
 * sizes, projects the board by hand and checks that it stays in the board area. Both run over the
 * same list of sizes.
 */
#include "screens/screen_layout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The far edges get slack because they are sums and may round up; the near edges are compared
// exactly.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.xMax() <= outer.xMax() + 1e-3f &&
         inner.yMax() <= outer.yMax() + 1e-3f;
}

// Strict comparisons let areas touch: one that ends at 100 does not overlap one that starts at
// 100.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

class ScreenLayoutOn : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(ScreenLayoutOn, PlacesTheAreasInsideTheScreenApartAndByTheAspect) {
  const auto [w, h] = GetParam();
  const ScreenLayout l = ScreenLayout::For(w, h);
  const Rect screen{0, 0, static_cast<float>(w), static_cast<float>(h)};
  for (const Rect* area : {&l.hud, &l.footer, &l.board}) {
    EXPECT_TRUE(Inside(*area, screen));
    EXPECT_GT(area->width, 0);
    EXPECT_GT(area->height, 0);
  }
  EXPECT_FALSE(Overlap(l.hud, l.board));
  EXPECT_FALSE(Overlap(l.footer, l.board));
  EXPECT_FALSE(Overlap(l.hud, l.footer));
  // Equal sides would count as portrait. The size 1000 x 999 is landscape by a single pixel and
  // guards this border.
  if (w > h) {
    EXPECT_TRUE(l.landscape);
    EXPECT_LE(l.hud.xMax(), l.board.x) << "the HUD beside the board";
    EXPECT_GE(l.board.height, 0.9f * static_cast<float>(h)) << "the board as high as the screen";
  } else {
    EXPECT_FALSE(l.landscape);
    // Screen y grows upwards, so the area higher on the screen has the larger y.
    EXPECT_GE(l.hud.y, l.board.yMax()) << "the HUD above the board";
    EXPECT_LE(l.footer.yMax(), l.board.y) << "the footer below it";
    EXPECT_GE(l.board.width, 0.9f * static_cast<float>(w)) << "the board as wide as the screen";
  }
}

TEST_P(ScreenLayoutOn, FramesEveryBoardSizeInsideTheBoardArea) {
  const auto [w, h] = GetParam();
  const ScreenLayout l = ScreenLayout::For(w, h);
  // The tall and the wide board press on different sides of the area, and a single cell is the
  // smallest board.
  for (auto [cols, rows] : {std::pair{9, 9}, std::pair{5, 12}, std::pair{12, 5}, std::pair{1, 1}}) {
    const ScreenLayout::Framing f = l.FrameBoard(cols, rows);
    // The camera sees halfHeight units above and below its centre. With a screen 960 high and a
    // halfHeight of 6, one unit covers 960 / 12 = 80 pixels.
    const float ppu = static_cast<float>(h) / (2 * f.halfHeight);
    // Screen point of a world point as the camera at (offsetX, offsetY) sees it.
    auto screen = [&](float x, float y) {
      return Vector2{static_cast<float>(w) / 2 + (x - f.offsetX) * ppu,
                     static_cast<float>(h) / 2 + (y - f.offsetY) * ppu};
    };
    const float bw = ScreenLayout::BoardExtent(cols) / 2, bh = ScreenLayout::BoardExtent(rows) / 2;
    const Vector2 a = screen(-bw, -bh), b = screen(bw, bh);
    const Rect board{a.x, a.y, b.x - a.x, b.y - a.y};
    EXPECT_GE(board.x, l.board.x - 0.01f) << cols << "x" << rows;
    EXPECT_GE(board.y, l.board.y - 0.01f) << cols << "x" << rows;
    EXPECT_LE(board.xMax(), l.board.xMax() + 0.01f) << cols << "x" << rows;
    EXPECT_LE(board.yMax(), l.board.yMax() + 0.01f) << cols << "x" << rows;
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenLayoutOn,
                         ::testing::Values(std::pair{540, 960}, std::pair{480, 640},
                                           std::pair{480, 800}, std::pair{1080, 1920},
                                           std::pair{1920, 1080}, std::pair{900, 600},
                                           std::pair{3840, 2160}, std::pair{1000, 999}),
                         [](const auto& info) {
                           // Gives names such as 540x960; test names may hold just letters, digits
                           // and underscores, so the x serves as separator.
                           return std::to_string(info.param.first) + "x" +
                                  std::to_string(info.param.second);
                         });

}  // namespace
