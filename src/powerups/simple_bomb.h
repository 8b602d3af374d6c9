#pragma once

#include "powerups/powerup_logic.h"

// The bomb: clears its own cell and the eight cells around it.
class SimpleBomb : public PowerupLogic {
 public:
  SimpleBomb() : PowerupLogic("SimpleBomb", "CreateBomb") {}

  Routine DestroyChipFunction() override;
  std::vector<Chip*>& GetDangeredChips(std::vector<Chip*>& stack) override;
  // Hits one neighbouring cell: its chip, its block, its jelly.
  static void NeighborMustDie(int x, int y);
};
