/*
 * Removes weeds that are hit and spreads new ones into neighbouring cells. Initialize enters a
 * weed in the list all and OnDestroy takes it out; Grow reads that list to find cells beside weeds
 * and fills them while seed lasts. A hit that counts also records the session's swapEvent in
 * lastWeedCrush.
 */
#include "obstacles/weed.h"

#include <algorithm>
#include <stdexcept>

#include "audio/audio_assistant.h"
#include "board/content_assistant.h"
#include "board/slot.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/chip_clip.h"
#include "chips/slot_gravity.h"
#include "core/session_state.h"
#include "obstacles/obstacle_look.h"
#include "platform/random.h"
#include "platform/scene.h"

void Weed::Awake() {
  anim = GetComponent<Animation>();
}

void Weed::Initialize() {
  BlockInterface::Initialize();
  all.emplace_back(this);
}

void Weed::OnDestroy() {
  // Entries whose weed is already gone are dropped along with this one.
  std::erase_if(all, [this](const Ref<Weed>& w) { return !w || w.get() == this; });
}

void Weed::BlockCrush(bool force) {
  if (destroying || !TakeHit(force)) return;
  if (SessionState::main) lastWeedCrush = SessionState::main->swapEvent;
  if (slot) slot->SetScore(1);
  StartRoutine(DestroyingRoutine());
}

Routine Weed::DestroyingRoutine() {
  destroying = true;
  ShowCrushEffect(crush_effect, transform().position());
  AudioAssistant::Shot("WeedCrush");
  PlayClip(*gameObject(), "JellyDestroy");
  co_await WaitForClips(*gameObject());
  // The cell stays closed until the clips have ended, and opens before the shading is worked out
  // again.
  if (slot) {
    slot->gravity = true;
    slot->SetBlock(nullptr);
  }
  SlotGravity::Reshading();
  gameObject()->scene().Destroy(gameObject());
}

void Weed::Grow() {
  if (!ContentAssistant::main) return;
  // A cell beside several weeds is listed once per weed, and so more likely taken.
  std::vector<Slot*> candidates;
  // Candidates are gathered before anything grows, so a new weed does not spread further in the
  // same call, and the list is not extended while it is being walked.
  for (const Ref<Weed>& weed : all) {
    if (!weed || !weed->slot) continue;
    for (Side side : Util::straightSides) {
      Slot* near = (*weed->slot)[side];
      if (!near || near->GetBlock()) continue;
      // Sugar drops are never swallowed.
      if (Chip* chip = near->GetChip(); chip && chip->chipType == "SugarChip") continue;
      candidates.push_back(near);
    }
  }
  bool grown = false;
  // With seed at 3 and only two different cells, two weeds grow and seed is left at 1.
  while (seed > 0 && !candidates.empty()) {
    Slot* target = candidates[Random::Range(0, static_cast<int>(candidates.size()))];
    // Removes every entry of the chosen cell, so it cannot be taken twice: from A, A, B, choosing
    // A leaves only B.
    std::erase(candidates, target);
    if (Chip* chip = target->GetChip()) chip->HideChip(false);
    GameObject* object = ContentAssistant::main->GetItem("Weed", target->transform().position());
    object->name = "New_Weed";
    object->SetParent(target->gameObject());
    Weed* weed = object->GetComponent<Weed>();
    if (!weed) throw std::logic_error("template \"Weed\" has no Weed");
    target->SetBlock(weed);
    // The slot must be linked before Initialize, which closes the cell to gravity only through
    // this pointer.
    weed->slot = target;
    AudioAssistant::Shot("WeedCreate");
    weed->Initialize();
    seed -= 1;
    grown = true;
  }
  // The new weeds close their cells: what lies below them can no longer be
  // refilled straight from a generator.
  if (grown) SlotGravity::Reshading();
}
