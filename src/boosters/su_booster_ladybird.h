#pragma once

#include "boosters/su_booster.h"

// Start-up ladybirds: ten ladybirds released from outside the board.
class SUBoosterLadybird : public SUBooster {
 public:
  SUBoosterLadybird() : SUBooster("ladybird", 10) {}
  // How far from the board's centre a ladybird sets off, in world units.
  static constexpr float kLaunchDistance = 6;

 protected:
  Routine Wave() override;
};
