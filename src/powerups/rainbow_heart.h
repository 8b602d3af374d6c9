#pragma once

#include <cstdint>
#include <vector>

#include "powerups/powerup_logic.h"

// The rainbow heart: six lightning branches jump from chip to chip at random,
// destroying every chip they pass.
class RainbowHeart : public PowerupLogic {
 public:
  RainbowHeart() : PowerupLogic("RainbowHeart", "RainbowHeartCreate") {}

  std::vector<Ref<Chip>> chips;  // every chip a branch of this heart has taken
  int32_t branchCount = 0;       // branches still running; -1 once all have ended

  // The number of branches a heart sends.
  static int GetBranchCount() { return 6; }

  Routine DestroyChipFunction() override;
  // One branch: up to ten hops to random neighbours.
  Routine LightningBranch();
  std::vector<Chip*>& GetDangeredChips(std::vector<Chip*>& stack) override;

 private:
  bool Taken(const Chip* c) const;
};
