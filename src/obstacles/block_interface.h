#pragma once

#include <cstdint>

#include "platform/component.h"

class Slot;

// The base of every obstacle that stands on a slot (blocks, weeds, branches).
class BlockInterface : public Component {
 public:
  Slot* slot = nullptr;  // the slot it stands on; it is that slot's child
  // The session's event of the last hit that counted (or of Initialize).
  int32_t eventCountBorn = 0;
  // Set once the obstacle has begun to go; it takes no more hits.
  bool destroying = false;

  // Takes one hit; `force` overrides the once-per-event rule.
  virtual void BlockCrush(bool force) = 0;
  // A match or blast in a neighbouring cell hits this obstacle.
  virtual bool CanBeCrushedByNearSlot() = 0;
  // The board builder gives a block its layer count (the level's code 1..3).
  virtual void SetLevel(int /*layers*/) {}
  // Called by the board builder once the obstacle is linked to its slot: the
  // cell is closed to gravity and the obstacle is born in the current event.
  virtual void Initialize();

 protected:
  // Whether a hit counts: an unforced one only in a later event than the last
  // hit that counted, so one match or blast takes one step at most. A hit
  // that counts marks the current event.
  bool TakeHit(bool force);
  // The session's current event.
  static int32_t CurrentEvent();
};
