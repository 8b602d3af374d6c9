#pragma once

#include "chips/chip_logic.h"

// A colourless stone: never matched, broken by a destruction next to it or a blast.
class StoneChip : public ChipLogic {
 public:
  void Awake() override;
  Routine DestroyChipFunction() override;
};
