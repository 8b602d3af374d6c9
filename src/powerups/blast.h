#pragma once

#include "platform/math.h"

class Chip;
class Slot;

// The cell hits that power-ups and their combinations share.
namespace Blast {

// (x, y) lies on the board being played.
bool OnBoard(int x, int y);
// The chip of the slot at (x, y), or nullptr where there is no slot or no chip.
Chip* ChipAt(int x, int y);
// Scores a chip hit by a blast and destroys it (an obstacle on its cell takes the hit instead).
void Strike(Chip& chip, float score = 0.3f);
// Block hit without radius, then jelly hit, on (x, y).
void HitFloor(int x, int y, bool force);
// HitFloor, then Strike on the chip there; returns that chip, if any.
Chip* HitCell(int x, int y, bool force);
// The radial push of the chips around `center`.
void Push(Vector3 center, float radius, float force);
// The push around the slot at (x, y), when there is one.
void PushAtSlot(int x, int y, float radius, float force);

}  // namespace Blast
