#pragma once

#include "powerups/bomb_mix_effect.h"

class Animation;

// Simple bomb + cross bomb: three-wide row and column bands swept outward,
// eleven cells each way whatever the board's size.
class SimpleCrossMixEffect : public BombMixEffect {
 public:
  Ref<Animation> anim;

 protected:
  Routine Play(int sx, int sy) override;
};
