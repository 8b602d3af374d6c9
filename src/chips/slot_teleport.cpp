/*
 * Sends the chip resting in this cell to a target cell. Awake ties the component and its slot
 * together, and Initialize then turns targetID into a target or removes the component. Update
 * moves the chip when gravity may run, the target holds no chip and neither cell has a block.
 */
#include "chips/slot_teleport.h"

#include "board/board_hooks.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "core/cell_codes.h"
#include "core/level_profile.h"
#include "core/session_state.h"
#include "platform/scene.h"
#include "platform/time.h"

void SlotTeleport::Awake() {
  slot = GetComponent<Slot>();
  if (slot) slot->slotTeleport = this;
}

void SlotTeleport::Initialize() {
  if (!enabled()) return;
  const int2 cell = ConvertIDtoPosition(targetID);
  target = Slot::GetSlot(cell.x, cell.y);
  if (target) return;
  // Every slot without a teleport target loses the component.
  if (slot && slot->slotTeleport == this) slot->slotTeleport = nullptr;
  gameObject()->scene().Destroy(this);
}

int2 SlotTeleport::ConvertIDtoPosition(int teleportID) {
  // The row is flipped within the height of LevelProfile::main, so the profile of the level being
  // built must be set before this runs.
  const int height = LevelProfile::main ? LevelProfile::main->height : 0;
  return {LevelProfile::TeleportColumn(teleportID),
          FlipRow(height, LevelProfile::TeleportRow(teleportID))};
}

void SlotTeleport::Update() {
  Slot* to = target.get();
  if (!to || !slot) return;
  if (!SessionState::main || !SessionState::main->CanIGravity()) return;
  Chip* chip = slot->GetChip();
  if (!chip || to->GetChip() || slot->GetBlock() || to->GetBlock()) return;
  // Only a chip that has come to rest here goes.
  if (!(chip->transform().localPosition == Vector3{})) return;
  const float now = Time::time();
  if (now < lastTime + delay) return;
  lastTime = now;
  BoardHooks::TeleportChip(chip, to);
}
