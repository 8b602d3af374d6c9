#pragma once

#include "art/painter.h"

// The level map's backdrop: a meadow with a winding path, bushes and flowers.
namespace MapArt {

// Fills the painter; the picture repeats seamlessly from its bottom edge to its
// top, so the map can stack copies as far as it scrolls.
void DrawMapBackground(Painter& painter, float cell);

}  // namespace MapArt
