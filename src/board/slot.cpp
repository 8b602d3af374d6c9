/*
 * Links the cells of the board to their neighbours and passes work on a cell to the components on
 * the same object. Awake caches those components; Initialize then registers the slots in the
 * shared map and builds neighbour links and fall directions. SetWall cuts links, so it has to come
 * after Initialize, which rebuilds the links and clears the walls. Chip calls go to the chip
 * holder and do nothing on a cell without one.
 */
#include "board/slot.h"

#include "board/board_hooks.h"
#include "board/field_assistant.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/slot_gravity.h"
#include "chips/slot_teleport.h"
#include "obstacles/block_interface.h"
#include "obstacles/jelly.h"
#include "platform/engine.h"

namespace {
// Must stay the same mapping as operator[] uses, or links would be stored in one place and read
// from another.
int Index(Side side) {
  return static_cast<int>(side) % 9;
}
}  // namespace

void Slot::Awake() {
  slotForChip = GetComponent<SlotForChip>();
  slotGravity = GetComponent<SlotGravity>();
  slotTeleport = GetComponent<SlotTeleport>();
}

// Leaves the shared map, so later look-ups do not return a destroyed slot.
void Slot::OnDestroy() {
  all.Remove(this);
}

Slot* Slot::FindNearSlot(int x, int y, Side side) {
  return GetSlot(x + Util::SideOffsetX(side), y + Util::SideOffsetY(side));
}

void Slot::Initialize() {
  // Registration is finished before the first link is made, because FindNearSlot can find only
  // slots already in the map.
  for (Slot* slot : Engine::Current().scene().FindObjectsOfType<Slot>())
    if (!all.Contains(slot->key())) all.Add(slot);
  for (Slot* slot : all) {
    for (Side side : Util::allSides)
      slot->nearSlot[Index(side)] = FindNearSlot(slot->x, slot->y, side);
    slot->nearSlot[Index(Side::Null)] = nullptr;
    for (Side side : Util::straightSides) slot->wallMask[Index(side)] = false;
  }
  for (Slot* slot : all) {
    if (slot->slotGravity) {
      // Turns an outgoing direction into an incoming one: a slot whose gravity is Bottom tells the
      // slot below it that chips arrive from Top. If two slots flow into one, the later in map
      // order wins.
      Side g = slot->slotGravity->gravityDirection;
      if (Slot* next = (*slot)[g]; next && next->slotGravity)
        next->slotGravity->fallingDirection = Util::MirrorSide(g);
    }
    if (slot->slotTeleport) slot->slotTeleport->Initialize();
  }
}

void Slot::SetWall(Side side) {
  wallMask[Index(side)] = true;
  // The neighbour's link back goes first, since our own link is the way to reach that neighbour.
  auto cut = [this](Side s) {
    if (Slot* near = nearSlot[Index(s)].get()) near->nearSlot[Index(Util::MirrorSide(s))] = nullptr;
    nearSlot[Index(s)] = nullptr;
  };
  for (Side s : Util::straightSides)
    if (wallMask[Index(s)]) cut(s);
  // A diagonal closes once both of its straight parts are walled: TopRight stays open with a wall
  // on Top alone and is cut when Right is walled too.
  for (Side s : Util::slantedSides)
    if (wallMask[Index(Util::SideHorizontal(s))] && wallMask[Index(Util::SideVertical(s))]) cut(s);
}

Chip* Slot::GetChip() const {
  return slotForChip ? slotForChip->GetChip() : nullptr;
}

void Slot::SetChip(Chip* c) {
  if (!slotForChip) return;
  // Records id and powerId in the field, where the holder's own SetChip writes just the id. The
  // chip must not be null.
  if (FieldAssistant::main && FieldAssistant::main->field) {
    Field& field = *FieldAssistant::main->field;
    if (field.Inside(x, y)) {
      field.chips(x, y) = c->id;
      field.powerUps(x, y) = c->powerId;
    }
  }
  slotForChip->SetChip(c);
}

void Slot::CrushChip() {
  if (slotForChip) slotForChip->CrushChip();
}

void Slot::SetBlock(BlockInterface* b) {
  block = b;
}

void Slot::SetJelly(Jelly* j) {
  jelly = j;
}

bool Slot::GetShadow() const {
  return slotGravity && slotGravity->shadow;
}

bool Slot::GetChipShadow() const {
  if (!slotGravity) return false;
  Side d = slotGravity->fallingDirection;
  const Slot* s = (*this)[d];
  // Walks from cell to cell against the fall. The limit of 40 steps ends the walk if the
  // directions form a loop.
  for (int step = 0; step < 40; ++step) {
    if (!s || !s->gravity) return false;
    // A chip that cannot move or is being destroyed does not count, and the walk goes on past it.
    if (Chip* chip = s->GetChip(); chip && chip->can_move && !chip->destroying) return true;
    if (!s->slotGravity) return false;
    d = s->slotGravity->fallingDirection;
    s = (*s)[d];
  }
  return false;
}

void Slot::SetScore(float s) {
  BoardHooks::AwardScore(s, transform().position(), -1);
}
