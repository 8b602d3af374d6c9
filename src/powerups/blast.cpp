/*
 * Resolves board cells to chips and applies the hits and pushes that several power-ups share.
 * HitCell joins the others: floor first, then the chip found there. Cells without a slot are
 * tolerated throughout, so callers may pass coordinates beyond the edge.
 */
#include "powerups/blast.h"

#include "board/board_hooks.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"

namespace Blast {

bool OnBoard(int x, int y) {
  return x >= 0 && y >= 0 && x < FieldAssistant::width() && y < FieldAssistant::height();
}

Chip* ChipAt(int x, int y) {
  Slot* slot = Slot::GetSlot(x, y);
  return slot ? slot->GetChip() : nullptr;
}

void Strike(Chip& chip, float score) {
  chip.SetScore(score);
  chip.DestroyChip();
}

void HitFloor(int x, int y, bool force) {
  if (!FieldAssistant::main) return;
  FieldAssistant::main->BlockCrush(x, y, false, force);
  FieldAssistant::main->JellyCrush(x, y);
}

Chip* HitCell(int x, int y, bool force) {
  HitFloor(x, y, force);
  // Looked up after the floor hit, so it is the chip present once block and jelly have been dealt
  // with.
  Chip* chip = ChipAt(x, y);
  if (chip) Strike(*chip);
  return chip;
}

void Push(Vector3 center, float radius, float force) {
  BoardHooks::Explode(center, radius, force);
}

void PushAtSlot(int x, int y, float radius, float force) {
  if (Slot* slot = Slot::GetSlot(x, y)) Push(slot->transform().position(), radius, force);
}

}  // namespace Blast
