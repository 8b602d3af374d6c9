#pragma once

#include "chips/chip_logic.h"

// The sugar drop: made by generators, not destroyable by hits, collected when
// it comes to rest on a collecting cell while the board is still.
class SugarChip : public ChipLogic {
 public:
  // Sugar drops alive on the board.
  static inline int live_count = 0;

  bool live() const { return _live; }
  void SetLive(bool value);

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  Routine DestroyChipFunction() override;

 private:
  bool _live = false;
};
