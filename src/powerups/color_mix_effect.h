#pragma once

#include <string>

#include "powerups/bomb_mix_effect.h"

// Colour bomb + any bomb: plants one power-up of `targetBomb` on a chip of
// each colour on the board and sets them off.
class ColorMixEffect : public BombMixEffect {
 public:
  explicit ColorMixEffect(std::string targetBomb = "SimpleBomb")
      : targetBomb(std::move(targetBomb)) {}

  std::string targetBomb;  // a name of the power-up catalogue; set on the template

 protected:
  Routine Play(int sx, int sy) override;
  bool WaitsForRest() const override { return true; }
};
