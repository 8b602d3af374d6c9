#pragma once

#include "core/side.h"
#include "platform/component.h"

class Slot;

// Sends the chip resting in its cell to another cell of the board.
class SlotTeleport : public Component {
 public:
  Ref<Slot> target;
  Slot* slot = nullptr;
  int targetID = 0;  // the level's teleport code; 0 for none
  float lastTime = -10;
  float delay = 0.15f;  // seconds between two teleports from this cell

  void Awake() override;
  void Update() override;
  // Resolves `targetID`; a teleport without a target cell is removed.
  void Initialize();
  // The board cell a teleport code names.
  static int2 ConvertIDtoPosition(int teleportID);
};
