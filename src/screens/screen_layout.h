#pragma once

#include "platform/rect.h"

// Where the board and the heads-up display go on a screen, from its aspect.
// Portrait: the HUD is a band along the top, the footer (boosters) a band
// along the bottom and the board fills the middle. Landscape: the HUD and the
// footer stack in a column on the left and the board fills the rest.
// Rectangles are in screen pixels, y up, origin at the bottom-left; the three
// never overlap and all lie inside the screen.
struct ScreenLayout {
  enum class Area { Hud, Footer, Board };

  Rect screen;
  bool landscape = false;
  Rect hud;
  Rect footer;
  Rect board;

  static ScreenLayout For(int width, int height);
  const Rect& Of(Area area) const;

  // The world units of a board `cells` wide, walls included.
  static float BoardExtent(int cells);
  // The camera half-height and position (world units) that put a w x h board,
  // centred on the world's origin, as large as fits in the middle of `board`.
  struct Framing {
    float halfHeight = 1;
    float offsetX = 0;
    float offsetY = 0;
  };
  Framing FrameBoard(int w, int h) const;
};
