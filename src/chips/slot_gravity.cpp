#include "chips/slot_gravity.h"

#include <set>

#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/slot_generator.h"
#include "chips/slot_teleport.h"
#include "core/session_state.h"
#include "platform/random.h"

void SlotGravity::Awake() {
  slot = GetComponent<Slot>();
  slotForChip = GetComponent<SlotForChip>();
}

void SlotGravity::Update() {
  GravityReaction();
}

bool SlotGravity::OnMessage(std::string_view name) {
  if (name != "GravityReaction") return false;
  GravityReaction();
  return true;
}

void SlotGravity::GravityReaction() {
  if (!SessionState::main || !SessionState::main->CanIGravity()) return;
  Chip* c = slotForChip ? slotForChip->GetChip() : nullptr;
  if (chip.get() != c) chip = c;  // the same chip again: no new link to make
  // A chip being destroyed stays where it is.
  if (!c || c->destroying || !c->can_move || !(c->transform().localPosition == Vector3{})) return;
  Slot* next = (*slot)[gravityDirection];
  // A chip above a missing cell or an obstacle stays put.
  if (!next || !next->gravity) return;
  if (!next->GetChip()) {
    next->SetChip(c);
    return;
  }
  if (Random::Range(0.f, 1.f) > 0.5f) {
    SlideLeft();
    SlideRight();
  } else {
    SlideRight();
    SlideLeft();
  }
}

bool SlotGravity::SlideLeft() {
  return Slide(1);
}

bool SlotGravity::SlideRight() {
  return Slide(-1);
}

bool SlotGravity::Slide(int turn) {
  Chip* c = chip.get();
  if (!c) return false;
  const Side g = gravityDirection;
  const Side d = Util::RotateSide(g, turn);
  const Side s = Util::RotateSide(g, 2 * turn);
  Slot* target = (*slot)[d];
  // Cells that generators refill are left to the straight fall.
  if (!target || !target->gravity || target->GetChip() || !target->GetShadow()) return false;
  // Two walls or missing cells close the corner.
  Slot* down = (*slot)[g];
  Slot* side = (*slot)[s];
  if (!((down && (*down)[s]) || (side && (*side)[g]))) return false;
  target->SetChip(c);
  return true;
}

void SlotGravity::Reshading() {
  bool teleports = false;
  for (Slot* s : Slot::all) {
    if (s->slotGravity) s->slotGravity->shadow = true;
    if (s->slotTeleport && s->slotTeleport->target) teleports = true;
  }
  std::vector<Slot*> generators;
  for (Slot* s : Slot::all)
    if (s->GetComponent<SlotGenerator>()) generators.push_back(s);
  auto clear = [](Slot* s) {
    if (s->slotGravity) s->slotGravity->shadow = false;
  };
  for (Slot* generator : generators) {
    std::set<Slot*> visited;
    for (Slot* s = generator; s && !s->GetBlock() && s->GetShadow() && !visited.contains(s);) {
      clear(s);
      visited.insert(s);
      s = s->slotGravity ? (*s)[s->slotGravity->gravityDirection] : nullptr;
    }
    clear(generator);
  }
  if (!teleports) return;
  for (Slot* generator : generators) {
    std::set<Slot*> visited;
    for (Slot* s = generator; s && !s->GetBlock() && !visited.contains(s);) {
      clear(s);
      visited.insert(s);
      if (s->slotTeleport && s->slotTeleport->target)
        s = s->slotTeleport->target.get();
      else
        s = s->slotGravity ? (*s)[s->slotGravity->gravityDirection] : nullptr;
    }
    clear(generator);
  }
}
