#pragma once

#include <span>
#include <vector>

#include "core/side.h"
#include "platform/ref.h"
#include "powerups/powerup_logic.h"

// The cross bomb: sweeps its whole row and column outward, one ring at a time.
class CrossBomb : public PowerupLogic {
 public:
  CrossBomb() : PowerupLogic("CrossBomb", "CreateCrossBomb") {}

  Routine DestroyChipFunction() override;
  std::vector<Chip*>& GetDangeredChips(std::vector<Chip*>& stack) override;
  // The sweep's forced hit on (x, y); true when (x, y) lies on the board.
  static bool Crush(int x, int y);
  // Holds the chip of (x, y) in place until the sweep reaches it and adds it to `held`;
  // true when (x, y) lies on the board.
  static bool Freez(int x, int y, std::vector<Ref<Chip>>& held);
  // Freez along each ray from (sx, sy) until every ray has left the board; the chips held.
  static std::vector<Ref<Chip>> FreezRays(int sx, int sy, std::span<const Side> rays);
  // Crush along the rays, one ring every 0.02 s, nearest first, until every ray has left
  // the board; then lets go of every chip of `held` the sweep did not take, wherever it
  // went meanwhile (a chip being swapped moves off the ray and back).
  static Routine SweepRays(int sx, int sy, std::span<const Side> rays, std::vector<Ref<Chip>> held);
};
