#pragma once

#include "boosters/su_booster.h"

// Start-up bombs: four pairs of a bomb and a cross bomb, each in place of a plain chip.
class SUBoosterBombs : public SUBooster {
 public:
  SUBoosterBombs() : SUBooster("bombs", 4) {}

 protected:
  Routine Wave() override;
};
