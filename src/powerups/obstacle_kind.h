#pragma once

#include <vector>

class BlockInterface;
class Slot;

// Which obstacle stands on a cell, told by the names the board builder gives
// them ("Block_", "Branch_", "Weed_" + x + "x" + y).
namespace ObstacleKind {

// A branch wrapping the cell's chip.
bool IsBranch(const BlockInterface* obstacle);
// A layered block (not a branch, not a weed).
bool IsBlock(const BlockInterface* obstacle);
// The slots of the board that hold a layered block, in board order.
std::vector<Slot*> BlockSlots();

}  // namespace ObstacleKind
