#pragma once

#include "art/painter.h"

// Obstacles: blocks that fill a cell, the branch wrapped round a chip, the weed
// bush, and the jelly layer under a cell.
namespace ObstacleArt {

// A chocolate block; `level` 3 is whole, lower levels are cracked and lighter.
void DrawBlock(Painter& painter, int level);
// Twigs wrapped round a cell, open in the middle so its chip shows.
void DrawBranch(Painter& painter);
void DrawWeed(Painter& painter);
// A jelly layer; `layers` 2 is thicker and deeper in colour than 1.
void DrawJelly(Painter& painter, int layers);

}  // namespace ObstacleArt
