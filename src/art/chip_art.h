#pragma once

#include <array>
#include <string_view>

#include "art/painter.h"

// The look of the six chip colours: each colour has its own silhouette too,
// so a player who cannot tell two colours apart can still tell the chips apart.
namespace ChipArt {

inline constexpr int kColorCount = 6;
// The game's colour names in chip id order.
inline constexpr std::array<std::string_view, kColorCount> kColorNames = {
    "Red", "Green", "Blue", "Yellow", "Purple", "Orange"};

// The main colour of chip `colorId` (0..5).
Color BaseColor(int colorId);
// The silhouette of chip `colorId`, centred on `center`, for a cell of `cell` pixels.
Shape Body(int colorId, Vector2 center, float cell);
// Paints a whole plain chip filling the painter.
void DrawChip(Painter& painter, int colorId);
// Paints a glossy chip body of any silhouette in `color` (shadow, outline, facet, gloss).
void DrawGlossyBody(Painter& painter, const Shape& body, Color color, float cell);

}  // namespace ChipArt
