/*
 * Starts the kind's destruction routine or hit handler on a message; disabling gives the matching
 * count back, since resting chips do not set off while it is held.
 */
#include "chips/chip_logic.h"

#include "chips/chip.h"
#include "core/session_state.h"

void ChipLogic::SetMatching(bool value) {
  mMatching.Set(value);
}

void ChipLogic::Awake() {
  chip = GetComponent<Chip>();
}

void ChipLogic::OnDisable() {
  SetMatching(false);
}

void ChipLogic::OnDestroy() {
  SetMatching(false);
}

bool ChipLogic::OnMessage(std::string_view name) {
  if (name == "DestroyChipFunction") {
    StartRoutine(DestroyChipFunction());
    return true;
  }
  if (name == "OnHit") {
    OnHit();
    return true;
  }
  return false;
}
