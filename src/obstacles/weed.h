#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "obstacles/block_interface.h"
#include "platform/animation.h"

// A spreading obstacle: fills its cell, breaks at one hit, and grows into a
// neighbouring cell after every move that broke no weed.
class Weed : public BlockInterface {
 public:
  // Every weed on the board, in order of creation.
  static inline std::vector<Ref<Weed>> all;
  // New weeds still to grow.
  static inline int32_t seed = 0;
  // The session's swap count when a weed was last broken.
  static inline int32_t lastWeedCrush = 0;

  Ref<Animation> anim;
  std::string crush_effect;  // effect template shown where the weed breaks

  void Awake() override;
  void Initialize() override;
  void OnDestroy() override;
  // Breaks at the first hit that counts, and marks this move as one that broke a weed.
  void BlockCrush(bool force) override;
  bool CanBeCrushedByNearSlot() override { return true; }
  // The breaking: the cell stays closed until the clip "JellyDestroy" ends.
  Routine DestroyingRoutine();
  // Grows up to `seed` new weeds into free straight neighbours of the weeds;
  // what finds no room is kept for later.
  static void Grow();
};
