#pragma once

#include "platform/component.h"

class Slot;

// The base of every obstacle that stands on a slot (blocks, weeds, branches).
class BlockInterface : public Component {
 public:
  Slot* slot = nullptr;  // the slot it stands on; it is that slot's child

  // Takes one hit; `force` overrides the once-per-event rule.
  virtual void BlockCrush(bool force) = 0;
  // A match or blast in a neighbouring cell hits this obstacle.
  virtual bool CanBeCrushedByNearSlot() = 0;
  // The board builder gives a block its layer count (the level's code 1..3).
  virtual void SetLevel(int /*layers*/) {}
  // Called by the board builder once the obstacle is linked to its slot.
  virtual void Initialize() {}
};
