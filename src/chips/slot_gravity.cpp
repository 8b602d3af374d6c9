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

SlotGravity::Step SlotGravity::NextStep() const {
  if (!SessionState::main || !SessionState::main->CanIGravity()) return Step::Hold;
  const Chip* c = slotForChip ? slotForChip->GetChip() : nullptr;
  if (!c) return Step::Rest;
  // A chip being destroyed stays where it is; one on its way in is looked at when it lands.
  if (c->destroying || !c->can_move) return Step::Hold;
  if (!(c->transform().localPosition == Vector3{})) return Step::Arriving;
  const Slot* next = (*slot)[gravityDirection];
  // A chip above a missing cell or an obstacle stays put.
  if (!next || !next->gravity) return Step::Rest;
  if (!next->GetChip()) return Step::Fall;
  const bool left = CanSlide(1);
  const bool right = CanSlide(-1);
  if (left && right) return Step::SlideEither;
  if (left) return Step::SlideLeft;
  if (right) return Step::SlideRight;
  return Step::Rest;
}

void SlotGravity::GravityReaction() {
  const Step step = NextStep();
  const bool slept = awaitsLanding_;
  awaitsLanding_ = false;
  switch (step) {
    case Step::Hold:
      // Called by the landing while asleep for it: look again every frame from now on.
      if (slept) WakeUpdates();
      return;
    case Step::Rest:
      SleepUpdates();
      return;
    case Step::Arriving:
      // Every frame until the landing would find the same: the landing looks again.
      awaitsLanding_ = true;
      SleepUpdates();
      return;
    case Step::Fall:
      (*slot)[gravityDirection]->SetChip(slotForChip->GetChip());
      return;
    case Step::SlideLeft:
      SlideLeft();
      return;
    case Step::SlideRight:
      SlideRight();
      return;
    case Step::SlideEither:
      if (Random::Range(0.f, 1.f) > 0.5f)
        SlideRight();
      else
        SlideLeft();
      return;
  }
}

bool SlotGravity::SlideLeft() {
  return Slide(1);
}

bool SlotGravity::SlideRight() {
  return Slide(-1);
}

bool SlotGravity::CanSlide(int turn) const {
  const Side g = gravityDirection;
  const Side d = Util::RotateSide(g, turn);
  const Side s = Util::RotateSide(g, 2 * turn);
  const Slot* target = (*slot)[d];
  // Cells that generators refill are left to the straight fall.
  if (!target || !target->GetShadow() || !target->gravity || target->GetChip()) return false;
  // Two walls or missing cells close the corner.
  const Slot* down = (*slot)[g];
  const Slot* side = (*slot)[s];
  return (down && (*down)[s]) || (side && (*side)[g]);
}

bool SlotGravity::Slide(int turn) {
  Chip* c = slotForChip ? slotForChip->GetChip() : nullptr;
  if (!c || !CanSlide(turn)) return false;
  (*slot)[Util::RotateSide(gravityDirection, turn)]->SetChip(c);
  return true;
}

void SlotGravity::ChipCentred() {
  if (awaitsLanding_) WakeUpdates();
}

void SlotGravity::WakeAround(const Slot* s) {
  if (!s) return;
  if (s->slotGravity) s->slotGravity->WakeUpdates();
  for (Side side : Util::allSides)
    if (const Slot* near = (*s)[side]; near && near->slotGravity) near->slotGravity->WakeUpdates();
}

void SlotGravity::Reshading() {
  bool teleports = false;
  for (Slot* s : Slot::all) {
    if (s->slotGravity) {
      s->slotGravity->shadow = true;
      // The shading and the cells' gravity change together: every cell looks again.
      s->slotGravity->WakeUpdates();
    }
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
