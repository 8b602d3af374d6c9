#pragma once

#include "platform/routine.h"

class Slot;

// What the boosters share: the player's tap, their item, a still board.
namespace BoosterSupport {

// The player tapped this frame: the primary mouse button went down, or the first of the
// touches has just ended. A tap on an interface element (the booster page's own buttons)
// is not a tap on the board.
bool Tapped();
// The cell under the tap, or nullptr.
Slot* TappedSlot();
// The player's count of `item`; 0 without a profile.
int Count(const char* item);
// Spends one `item` and announces the new count.
void Spend(const char* item);
// Waits until the board has been still for longer than `seconds`.
Routine WaitForStillBoard(float seconds);

}  // namespace BoosterSupport
