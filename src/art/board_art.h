#pragma once

#include "art/painter.h"

// The board itself: cell tiles, walls, cell markers, and the two chips that
// have no colour (stone and sugar drop).
namespace BoardArt {

// The cell tile; `light` picks the second of the two alternating shades.
void DrawSlot(Painter& painter, bool light);
// A wall piece lying along the painter's longer side.
void DrawWall(Painter& painter);
// A marker at the top of a cell where new chips come in.
void DrawGenerator(Painter& painter);
// A marker at the bottom of a cell where sugar drops are collected.
void DrawSugarCollector(Painter& painter);
// A portal at the bottom of the cell chips leave through (entry) or at the top
// of the cell they come out of (exit).
void DrawTeleport(Painter& painter, bool entry);
void DrawStone(Painter& painter);
void DrawSugarDrop(Painter& painter);

}  // namespace BoardArt
