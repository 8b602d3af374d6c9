#pragma once

#include <string_view>

#include "art/painter.h"

// The level map's pictures: the scenery of each stretch of road, the level
// buttons and their stars, and the sign at the road's end.
namespace MapArt {

// Fills the painter; the picture repeats seamlessly from its bottom edge to its
// top, so the map can stack copies as far as it scrolls.
void DrawMapBackground(Painter& painter, float cell);

// The stretches of the road, in the order the player meets them.
enum class MapTheme { Meadow, Forest, Beach, Snow, Candy };
inline constexpr int kThemeCount = 5;
inline constexpr std::string_view kThemeNames[kThemeCount] = {"meadow", "forest", "beach", "snow",
                                                              "candy"};
// One map piece of `theme`: ground, the winding road of MapRoad and scenery beside it.
// A piece that opens a stretch of road starts in the colours of the stretch
// before (`from`), so the road changes country without a seam.
void DrawMapPiece(Painter& painter, float cell, MapTheme theme, MapTheme from);

// Goal kinds, in the order of FieldTarget, for the faces of open buttons.
inline constexpr int kButtonFaceCount = 5;
inline constexpr std::string_view kButtonFaceNames[kButtonFaceCount] = {"score", "jelly", "block",
                                                                        "color", "sugar"};
void DrawLevelButton(Painter& painter, int face);
void DrawLockedLevelButton(Painter& painter);
// Three stars in an arc, `lit` of them gold.
void DrawStars(Painter& painter, int lit);
// The glow under the next level to beat.
void DrawCurrentMarker(Painter& painter);
// A wooden sign on a post, for the end of the road.
void DrawSign(Painter& painter);

}  // namespace MapArt
