#pragma once

#include "chips/chip_logic.h"

class Animation;
class SpriteRenderer;

// The plain coloured chip. Destroyed on a colour-goal level, it flies to the
// goal display before it vanishes.
class SimpleChip : public ChipLogic {
 public:
  Ref<Animation> anim;
  Ref<SpriteRenderer> sprite;

  void Awake() override;
  void OnDisable() override;
  Routine DestroyChipFunction() override;
  const std::type_info* releasedLaterType() const override { return &typeid(SimpleChip); }

 private:
  Routine FlyToTarget(GameObject& target);
  // The flash and crumbs in the chip's colour where it is destroyed.
  void Burst() const;
  bool counted_ = false;
};
