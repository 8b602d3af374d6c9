#pragma once

#include <cstdint>
#include <string>

#include "chips/chip_logic.h"

class Animation;

// What every power-up shares: its kind name on the chip, the event it was
// born in, its animation player and its creation sound.
class PowerupLogic : public ChipLogic {
 public:
  int32_t birth = 0;  // the session's eventCount when the power-up was made
  Ref<Animation> anim;

  void Awake() override;

 protected:
  PowerupLogic(std::string chipType, std::string createSound)
      : chipType_(std::move(chipType)), createSound_(std::move(createSound)) {}
  // A power-up made during the event that now destroys it stays on the board:
  // true (and the chip is no longer destroying) when that is the case.
  bool BornNow();
  // Removes the power-up's object at the end of the frame.
  void DestroySelf();

 private:
  std::string chipType_;
  std::string createSound_;
};
