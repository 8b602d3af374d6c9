#include "board/slot_for_chip.h"

#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/slot_gravity.h"

namespace {
// Keeps the board's chip grid in step with the holders.
void WriteChipGrid(const Slot* slot, int32_t value) {
  if (!slot || !FieldAssistant::main || !FieldAssistant::main->field) return;
  Field& field = *FieldAssistant::main->field;
  if (field.Inside(slot->x, slot->y)) field.chips(slot->x, slot->y) = value;
}
}  // namespace

void SlotForChip::Awake() {
  slot = GetComponent<Slot>();
}

void SlotForChip::SetChip(Chip* c) {
  if (Chip* old = chip.get(); old && old != c) old->parentSlot = nullptr;
  SlotForChip* previous = c->parentSlot.get();
  chip = c;
  c->gameObject()->SetParent(gameObject());
  // Taking a chip the cell already holds must not empty the cell.
  if (previous && previous != this) {
    previous->chip = nullptr;
    WriteChipGrid(previous->slot, -1);
    SlotGravity::WakeAround(previous->slot);
  }
  c->parentSlot = this;
  // Its new cell is somewhere else: a chip resting in its old one starts to move.
  c->WakeUpdates();
  WriteChipGrid(slot, c->id);
  SlotGravity::WakeAround(slot);
}

void SlotForChip::CrushChip() {
  Chip* c = chip.get();
  if (!c) return;
  c->DestroyChip();
  chip = nullptr;
  SlotGravity::WakeAround(slot);
}

Slot* SlotForChip::operator[](Side side) const {
  return slot ? (*slot)[side] : nullptr;
}
