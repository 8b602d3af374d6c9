#include "screens/screen_layout.h"

#include <algorithm>

namespace {
// Distance between cell centres, and what the walls add around the cells.
constexpr float kCell = 0.7f;
constexpr float kWalls = 0.2f;
// Parts of the screen in portrait: the HUD's band on top, the footer's below.
constexpr float kHudBand = 0.15f;
// The footer holds the goal strip over the booster bar.
constexpr float kFooterBand = 0.2f;
// The landscape column: at least this part of the width, at most that.
constexpr float kColumnMin = 0.3f;
constexpr float kColumnMax = 0.42f;
// Space kept free around the board, as a part of the screen's smaller side.
constexpr float kMargin = 0.02f;
}  // namespace

ScreenLayout ScreenLayout::For(int width, int height) {
  const float W = static_cast<float>(std::max(width, 1));
  const float H = static_cast<float>(std::max(height, 1));
  const float margin = kMargin * std::min(W, H);
  ScreenLayout l;
  l.screen = {0, 0, W, H};
  l.landscape = W > H;
  if (l.landscape) {
    // The board takes a square as high as the screen when it can; the column the rest.
    const float column = std::clamp(W - H, kColumnMin * W, kColumnMax * W);
    const float hudHeight = H * 0.5f;
    l.hud = {0, H - hudHeight, column, hudHeight};
    l.footer = {0, 0, column, H - hudHeight};
    l.board = {column + margin, margin, W - column - 2 * margin, H - 2 * margin};
  } else {
    const float hudHeight = H * kHudBand, footerHeight = H * kFooterBand;
    l.hud = {0, H - hudHeight, W, hudHeight};
    l.footer = {0, 0, W, footerHeight};
    l.board = {margin, footerHeight + margin, W - 2 * margin,
               H - hudHeight - footerHeight - 2 * margin};
  }
  return l;
}

const Rect& ScreenLayout::Of(Area area) const {
  switch (area) {
    case Area::Hud:
      return hud;
    case Area::Footer:
      return footer;
    case Area::Board:
      break;
  }
  return board;
}

float ScreenLayout::BoardExtent(int cells) {
  return static_cast<float>(std::max(cells, 1)) * kCell + kWalls;
}

ScreenLayout::Framing ScreenLayout::FrameBoard(int w, int h) const {
  const float pixelsPerUnit =
      std::max(std::min(board.width / BoardExtent(w), board.height / BoardExtent(h)), 1e-3f);
  // The camera looks at the screen's centre; the board's centre is the world's origin.
  const Vector2 centre = board.center();
  Framing f;
  f.halfHeight = screen.height / (2 * pixelsPerUnit);
  f.offsetX = (screen.width * 0.5f - centre.x) / pixelsPerUnit;
  f.offsetY = (screen.height * 0.5f - centre.y) / pixelsPerUnit;
  return f;
}
