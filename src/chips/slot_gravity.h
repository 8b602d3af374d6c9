#pragma once

#include <string_view>

#include "core/side.h"
#include "platform/component.h"

class Chip;
class Slot;
class SlotForChip;

// Moves a cell's resting chip on: straight into the next cell of its fall, or
// diagonally into a neighbouring cell that no generator refills.
class SlotGravity : public Component {
 public:
  Slot* slot = nullptr;                // on the same object
  SlotForChip* slotForChip = nullptr;  // on the same object
  Ref<Chip> chip;                      // handled by the last GravityReaction
  Side gravityDirection = Side::Bottom;
  Side fallingDirection = Side::Null;
  bool shadow = false;

  void Awake() override;
  void Update() override;
  bool OnMessage(std::string_view name) override;

  // Hands the resting chip on when the session lets chips fall.
  void GravityReaction();
  // Slides the chip diagonally into a shadowed cell; true when it moved.
  bool SlideLeft();
  bool SlideRight();
  // Marks the cells no generator can refill along the fall directions.
  static void Reshading();

 private:
  bool Slide(int turn);
};
