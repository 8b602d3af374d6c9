#include "obstacles/branch.h"

#include "board/content_assistant.h"
#include "board/slot.h"
#include "chips/slot_gravity.h"
#include "platform/random.h"
#include "platform/scene.h"

void Branch::Awake() {
  transform().localRotation = Random::Range(0.f, 360.f);
}

void Branch::Initialize() {
  BlockInterface::Initialize();
  gravity = slot ? slot->GetComponent<SlotGravity>() : nullptr;
  if (gravity) gravity->SetEnabled(false);
}

void Branch::BlockCrush(bool force) {
  if (destroying || !TakeHit(force)) return;
  destroying = true;
  if (ContentAssistant::main)
    ContentAssistant::main->GetItem("BranchCrush", transform().position());
  if (slot) {
    slot->gravity = true;
    slot->SetScore(1);
  }
  SlotGravity::Reshading();
  // Stays linked to its cell until the frame ends, so the destroy request for
  // the wrapped chip that follows reaches the branch and is ignored.
  gameObject()->scene().Destroy(gameObject());
}

void Branch::OnDestroy() {
  if (SlotGravity* g = gravity.get()) g->SetEnabled(true);
  // The shading was worked out while the branch still closed its cell; now
  // that it is really gone, work it out again (not while the board goes).
  if (!destroying || !slot || slot->gameObject()->destroyRequested()) return;
  if (slot->GetBlock() == this) slot->SetBlock(nullptr);
  SlotGravity::Reshading();
}
