#pragma once

#include <vector>

#include "powerups/powerup_logic.h"

class Slot;

// The ladybird: takes off, flies a homing path to the most valuable cell it can
// find and crushes it.
class Ladybird : public PowerupLogic {
 public:
  Ladybird() : PowerupLogic("Ladybird", "LadybirdCreate") {}

  // The cells ladybirds fly to now; the chip search skips them.
  static inline std::vector<Ref<Slot>> targetStack;

  Ref<GameObject> directionSprite;  // its up direction is the heading
  Ref<Slot> target;
  bool targeting = false;
  float speed = 0;
  float angular_speed = 0;
  float angle = 0;

  void Awake() override;
  // A ladybird that goes away in flight gives up its cell.
  void OnDestroy() override;
  Routine DestroyChipFunction() override;
  // Chooses a target after every event, once nothing falls.
  Routine Targeting();
  // The cell to fly to, by the level's goal; none when no cell holds a chip.
  Slot* FindTarget() const;
  // The landing hit on (x, y); true when (x, y) lies on the board.
  static bool Crush(int x, int y);
  std::vector<Chip*>& GetDangeredChips(std::vector<Chip*>& stack) override;

 private:
  // One frame of the homing flight; true once the target is reached.
  bool Fly(float dt);
  void DropTarget();
};
