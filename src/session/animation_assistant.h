#pragma once

#include "platform/component.h"
#include "platform/math.h"

class Chip;
class Slot;

// Runs the board's animated moves: the player's swaps and teleport transfers.
class AnimationAssistant : public Component {
 public:
  static inline AnimationAssistant* main = nullptr;

  // The player may swap chips.
  bool iteraction = true;

  void Awake() override;
  // Fills the table of power-up pairs.
  void Start() override;
  void OnDestroy() override;

  // Moves `chip` into `target` with a shrink-and-grow transfer.
  void TeleportChip(Chip* chip, Slot* target);
  Routine TeleportChipRoutine(Ref<Chip> chip, Ref<Slot> target);
  // The player's swap of two neighbouring chips (`b` may be empty).
  Routine SwapTwoItemRoutine(Ref<Chip> a, Ref<Chip> b);
  // Pushes every chip within `radius` of `center` outwards, harder near the centre.
  void Explode(Vector3 center, float radius, float force);
};
