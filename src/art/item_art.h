#pragma once

#include "art/painter.h"

// Icons of the inventory items the player buys and spends: the in-level
// boosters and the extra moves and seconds of a limit.
namespace ItemArt {

// The cutting booster's spoon.
void DrawSpoon(Painter& painter);
// The finger booster's pointing hand, with a spark at the fingertip.
void DrawFinger(Painter& painter);
// The switching booster's open glove.
void DrawHand(Painter& painter);
// The shaker booster's shaker, with motion lines.
void DrawShaker(Painter& painter);
// Extra moves: a badge with a plus.
void DrawExtraMoves(Painter& painter);
// Extra time: a stopwatch.
void DrawExtraTime(Painter& painter);

// Start-up bombs: a bomb and a cross bomb.
void DrawStartBombs(Painter& painter);
// Start-up rainbow: a rainbow arch.
void DrawStartRainbow(Painter& painter);

}  // namespace ItemArt
