#pragma once

#include "obstacles/block_interface.h"

class SlotGravity;

// A branch wrapped round the chip of its cell: the chip stays put and is
// protected, the branch takes the hit instead and goes with it.
class Branch : public BlockInterface {
 public:
  Ref<SlotGravity> gravity;  // the cell's gravity, switched off while wrapped

  // Turns the branch by a random angle, so the branches of a level differ.
  void Awake() override;
  void Initialize() override;
  // Breaks at the first hit that counts; the wrapped chip is left alone.
  void BlockCrush(bool force) override;
  bool CanBeCrushedByNearSlot() override { return false; }
  // Gives the cell its gravity back.
  void OnDestroy() override;
};
