#pragma once

#include <array>
#include <vector>

#include "platform/draw_item.h"

// One straight piece of a drawn line as a quadrilateral: corners in order
// (start right, end right, end left, start left of the direction), with the
// line's colour at its start and at its end.
struct LinePiece {
  std::array<Vector2, 4> corners;
  Color startColor;
  Color endColor;
};

// The pieces of a Line item, widths and colours blended along its length;
// none for fewer than two points or a line of no length.
std::vector<LinePiece> LinePieces(const DrawItem& item);
