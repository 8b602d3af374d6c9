/*
 * Blows up a bomb's cell and the cells beside it. DestroyChipFunction notes the cell, detaches the
 * chip, then sends each neighbour through NeighborMustDie before the push and its own removal.
 * GetDangeredChips foretells the same reach and follows it on through the neighbouring chips' own
 * answers.
 */
#include "powerups/simple_bomb.h"

#include <algorithm>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/chip_clip.h"
#include "powerups/blast.h"

Routine SimpleBomb::DestroyChipFunction() {
  if (BornNow()) co_return;
  SetMatching(true);
  co_await WaitForSeconds{0.1f};
  ::PlayClip(*gameObject(), "SimpleBump");
  AudioAssistant::Shot("BombCrush");
  // Read before ParentRemove, because the hits below come after the chip has left its cell.
  const Slot* cell = chip->slot();
  const int sx = cell ? cell->x : 0;
  const int sy = cell ? cell->y : 0;
  chip->ParentRemove();
  co_await WaitForSeconds{0.05f};
  // A bomb already out of its cell (replaced or carried off) has nothing left to hit.
  if (cell) {
    if (FieldAssistant::main) FieldAssistant::main->JellyCrush(sx, sy);
    for (Side side : Util::allSides)
      NeighborMustDie(sx + Util::SideOffsetX(side), sy + Util::SideOffsetY(side));
  }
  Blast::Push(transform().position(), 5, 10);
  co_await WaitForSeconds{0.1f};
  SetMatching(false);
  co_await WaitForClips(*gameObject());
  DestroySelf();
}

void SimpleBomb::NeighborMustDie(int x, int y) {
  Slot* slot = Slot::GetSlot(x, y);
  if (!slot) return;
  if (Chip* target = slot->GetChip()) Blast::Strike(*target);
  Blast::HitFloor(x, y, false);
}

std::vector<Chip*>& SimpleBomb::GetDangeredChips(std::vector<Chip*>& stack) {
  if (std::find(stack.begin(), stack.end(), chip) != stack.end()) return stack;
  // Added before the recursion: two adjacent bombs would otherwise keep calling each other.
  stack.push_back(chip);
  const Slot* cell = chip->slot();
  if (!cell) return stack;
  for (Side side : Util::allSides)
    if (const Slot* near = (*cell)[side]; near && near->GetChip())
      near->GetChip()->GetDangeredChips(stack);
  return stack;
}
