#pragma once

#include <cmath>

#include "platform/math.h"

// The shape of the road on every map piece, shared by the pictures and the
// pieces' level slots so the buttons sit on the painted path. World units,
// from the piece's bottom joint at (0, 0) to its top joint at (0, kPieceHeight).
namespace MapRoad {

inline constexpr float kPieceWidth = 10.24f;
inline constexpr float kPieceHeight = 16.f;
inline constexpr int kLevelsPerPiece = 10;
// The road swings this far to each side, once each way per piece.
inline constexpr float kSwing = 2.9f;

// The road's x at height y; 0 at both joints, so pieces join end to end.
inline float PathX(float y) {
  return kSwing * std::sin(2.f * Mathf::PI * y / kPieceHeight);
}

// Where the button of slot j sits: evenly along the piece and across the joints,
// the first high enough above the road's start for its stars.
inline Vector2 SlotPosition(int j) {
  const float y = kPieceHeight * (static_cast<float>(j) + 0.7f) / kLevelsPerPiece;
  return {PathX(y), y};
}

}  // namespace MapRoad
