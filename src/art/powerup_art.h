#pragma once

#include "art/painter.h"

// The power-up chips: each keeps its chip's colour and silhouette where it has
// one, with an emblem on top that names the kind.
namespace PowerupArt {

// A chip of `colorId` carrying a round bomb with a lit fuse.
void DrawBomb(Painter& painter, int colorId);
// A chip of `colorId` with arrows pointing along its row and column.
void DrawCrossBomb(Painter& painter, int colorId);
// A chip of `colorId` holding a sprinkled ball; colorId < 0 gives the colourless ball.
void DrawColorBomb(Painter& painter, int colorId);
// A heart striped in the six chip colours.
void DrawRainbowHeart(Painter& painter);
// A ladybird seen from above, head up.
void DrawLadybird(Painter& painter);

}  // namespace PowerupArt
