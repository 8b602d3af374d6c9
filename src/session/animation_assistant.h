#pragma once

#include "platform/component.h"
#include "platform/math.h"

class Chip;
class Slot;

// Runs the board's animated moves: the player's swaps, the instant exchanges
// of a shuffle, teleport transfers and the push of a blast.
class AnimationAssistant : public Component {
 public:
  static inline AnimationAssistant* main = nullptr;

  // Seconds of the swap animation one way.
  float swapDuration = 0.2f;
  // A swap routine is running.
  bool swaping = false;
  // The player may swap chips; off from a reached goal until the next level starts.
  bool iteraction = false;

  void Awake() override;
  // Fills the table of power-up pairs.
  void Start() override;
  void OnDestroy() override;

  // Moves `chip` into `target` with a shrink-and-grow transfer.
  void TeleportChip(Chip* chip, Slot* target);
  Routine TeleportChipRoutine(Ref<Chip> chip, Ref<Slot> target);
  // Starts the swap of `a` with its neighbour `b` (which may be missing) while the session
  // plays; `force` keeps the exchange even without a match.
  void SwapTwoItem(Chip* a, Chip* b, bool force);
  // The swap: refused unless allowed now, then animated, kept on a match, else played back.
  Routine SwapTwoItemRoutine(Ref<Chip> a, Ref<Chip> b, bool force);
  // Exchanges two chips between their cells at once; they travel there by themselves.
  void SwapTwoItemNow(Chip* a, Chip* b);
  // A refused swap: the chip shakes its head.
  void Wiggle(Chip* chip);
  Routine WiggleRoutine(Ref<Chip> chip);
  // A kept swap: the chip swells once where it landed, before the match shows.
  void Pop(Chip* chip);
  Routine PopRoutine(Ref<Chip> chip);
  // Pushes every chip within `radius` of `center` outwards, harder near the centre.
  void Explode(Vector3 center, float radius, float force);
};
