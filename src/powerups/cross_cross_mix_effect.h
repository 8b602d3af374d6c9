#pragma once

#include "powerups/bomb_mix_effect.h"

// Cross bomb + cross bomb: the cross sweep along all eight directions.
class CrossCrossMixEffect : public BombMixEffect {
 protected:
  Routine Play(int sx, int sy) override;
};
