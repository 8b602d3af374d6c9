#pragma once

#include "boosters/su_booster.h"

// Start-up rainbow: four rainbow hearts, each in place of a plain chip.
class SUBoosterRainbow : public SUBooster {
 public:
  SUBoosterRainbow() : SUBooster("rainbow", 4) {}

 protected:
  Routine Wave() override;
};
