#pragma once

#include <cstdint>

// The numbers a level's cell grids hold. Level files store them as they are,
// so a value here never changes; only the names are ours.
namespace cell_code {

// `chip` grid.
inline constexpr int32_t kNoChip = -1;
inline constexpr int32_t kRandomChip = 0;  // a colour unlike its four straight neighbours
inline constexpr int32_t kFirstLevelColour = 1;
inline constexpr int32_t kLastLevelColour = 6;
inline constexpr int32_t kStone = 9;

// `block` grid. Codes 1 up to kMostBlockLayers are a block with that many layers.
inline constexpr int32_t kNoBlock = 0;
inline constexpr int32_t kMostBlockLayers = 3;
inline constexpr int32_t kWeed = 4;
inline constexpr int32_t kBranch = 5;  // wraps the cell's chip

// `jelly` grid. Codes from 2 up are the thick jelly; 0 and below are none.
inline constexpr int32_t kNoJelly = 0;
inline constexpr int32_t kSingleLayerJelly = 1;

// `gravity` grid: the way chips fall.
inline constexpr int32_t kFallDown = 0;
inline constexpr int32_t kFallLeft = 1;
inline constexpr int32_t kFallUp = 2;
inline constexpr int32_t kFallRight = 3;

// `teleport` and `powerup` grids; codes from 1 up name a target cell or a power-up kind.
inline constexpr int32_t kNoTeleport = 0;
inline constexpr int32_t kNoPowerup = 0;

}  // namespace cell_code

// Stored rows count down from the top of the board, board rows up from its
// bottom; the flip turns either into the other.
constexpr int32_t FlipRow(int32_t height, int32_t row) {
  return height - 1 - row;
}

// A wall piece sits this far from its slot's centre, on the edge it closes
// (about half the distance between two slots).
inline constexpr float kWallPieceOffset = 0.353f;
