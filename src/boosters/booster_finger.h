#pragma once

#include <string>

#include "boosters/page_booster.h"

// The finger booster: the player taps a plain chip and it turns into a random power-up of
// its colour. Paid with one "finger" when the power-up appears.
class BoosterFinger : public PageBooster {
 public:
  static constexpr const char* kItem = "finger";

  Ref<Animation> finger;

  // The power-up for a draw `r` in [0, 1]: bomb, cross bomb, colour bomb or rainbow heart,
  // 35 %, 35 %, 20 % and 10 % of the time.
  static std::string PowerupFor(float r);

 protected:
  Animation* Tool() const override { return finger.get(); }
  Routine Run() override { return Finger(); }

 private:
  Routine Finger();
};
