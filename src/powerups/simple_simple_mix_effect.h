#pragma once

#include <cstdint>

#include "powerups/bomb_mix_effect.h"

// Simple bomb + simple bomb: one big round blast of radius 3, all in one frame.
class SimpleSimpleMixEffect : public BombMixEffect {
 public:
  int32_t sx = 0;
  int32_t sy = 0;

 protected:
  Routine Play(int cellX, int cellY) override;
};
