#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "obstacles/block_interface.h"
#include "platform/animation.h"
#include "platform/sprite_renderer.h"

// A block that fills its cell and breaks after `level` hits, with a look per level.
class Block : public BlockInterface {
 public:
  int32_t level = 1;                 // hits still needed
  std::vector<std::string> sprites;  // the picture for each level, lowest first
  Ref<SpriteRenderer> sr;
  Ref<Animation> anim;
  std::string crush_effect;  // effect template shown where the block breaks

  void SetLevel(int layers) override { level = layers; }
  void Initialize() override;
  // Loses one level; at level 0 the cell opens at once and the block breaks.
  void BlockCrush(bool force) override;
  bool CanBeCrushedByNearSlot() override { return true; }
  // The breaking: effect, clip "BlockDestroy", then the object goes.
  Routine DestroyingRoutine();
};
