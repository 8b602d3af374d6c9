#pragma once

#include "platform/component.h"

class Slot;
class SlotForChip;

// Creates a chip whenever its empty cell may be refilled: a plain chip, a
// stone now and then, and the sugar drops of a sugar-drop level.
class SlotGenerator : public Component {
 public:
  Slot* slot = nullptr;
  SlotForChip* slotForChip = nullptr;
  float lastTime = -10;
  float delay = 0.15f;  // seconds between two creations

  void Awake() override;
  void Update() override;
};
