#pragma once

#include <span>

#include "core/side.h"
#include "powerups/powerup_logic.h"

// The cross bomb: sweeps its whole row and column outward, one ring at a time.
class CrossBomb : public PowerupLogic {
 public:
  CrossBomb() : PowerupLogic("CrossBomb", "CreateCrossBomb") {}

  Routine DestroyChipFunction() override;
  std::vector<Chip*>& GetDangeredChips(std::vector<Chip*>& stack) override;
  // The sweep's forced hit on (x, y); true when (x, y) lies on the board.
  static bool Crush(int x, int y);
  // Holds the chip of (x, y) in place until the sweep reaches it; true when (x, y) lies on
  // the board.
  static bool Freez(int x, int y);
  // Freez along each ray from (sx, sy) until every ray has left the board.
  static void FreezRays(int sx, int sy, std::span<const Side> rays);
  // Crush along the rays, one ring every 0.02 s, nearest first, until every ray has left
  // the board.
  static Routine SweepRays(int sx, int sy, std::span<const Side> rays);
};
