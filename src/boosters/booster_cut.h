#pragma once

#include "boosters/page_booster.h"

class Slot;

// The cutting booster: the player taps a cell and the spoon strikes it once, hitting its
// block or branch, its jelly and its chip. Paid with one "spoon" at the strike.
class BoosterCut : public PageBooster {
 public:
  static constexpr const char* kItem = "spoon";
  // The spoon's clip strikes this long after it starts.
  static constexpr float kStrike = 0.91f;

  Ref<Animation> spoon;

 protected:
  Animation* Tool() const override { return spoon.get(); }
  Routine Run() override { return Cut(); }

 private:
  Routine Cut();
  // The strike on `cell`: the item is spent and the cell is hit once.
  void Strike(Slot& cell);
};
