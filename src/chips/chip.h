#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/counter_hold.h"
#include "core/side.h"
#include "platform/component.h"
#include "platform/math.h"

class Animation;
class ChipLogic;
class Slot;
class SlotForChip;

// The state every chip shares: colour, power kind, the cell it belongs to,
// its motion and whether it is being destroyed. Its kind's behaviour is a
// ChipLogic beside it, reached by messages.
class Chip : public Component {
 public:
  static constexpr std::array<std::string_view, 6> chipTypes{"Red",    "Green",  "Blue",
                                                             "Yellow", "Purple", "Orange"};
  static constexpr std::array<Color, 6> colors{
      Color{0.75f, 0.3f, 0.3f, 1},  Color{0.3f, 0.75f, 0.3f, 1},  Color{0.3f, 0.5f, 0.75f, 1},
      Color{0.75f, 0.75f, 0.3f, 1}, Color{0.75f, 0.3f, 0.75f, 1}, Color{0.75f, 0.6f, 0.3f, 1}};
  // Fastest fall, world units per second.
  static constexpr float velocityLimit = 17;

  Ref<SlotForChip> parentSlot;
  std::string chipType = "None";
  int32_t id = 0;
  int32_t powerId = 0;
  bool move = true;
  bool destroyable = true;
  int32_t movementID = 0;
  bool can_move = true;
  Vector3 impulse;
  Vector3 impulsParent{0, 0, -1};
  Vector3 moveVector;
  bool destroying = false;
  float velocity = 1;
  float acceleration = 20;
  bool mGravity = false;
  Ref<Animation> anim;

  // The chip counts as falling while this is true (the session's gravity counter).
  bool gravity() const { return mGravity; }
  void SetGravity(bool value);

  void Awake() override;
  void OnDisable() override;
  // Gives the gravity count back here, so the destructor is memory only and may wait.
  void OnDestroy() override;
  const std::type_info* releasedLaterType() const override { return &typeid(Chip); }
  // Motion: falling into its cell and pushes. A chip resting in its cell, or out of every
  // cell, sleeps out of the frame's walk; being handed to a cell (SlotForChip::SetChip), a
  // blast's push and the player's swap wake it.
  void Update() override;
  bool OnMessage(std::string_view name) override;

  // The chip's logic on the same object, if any.
  ChipLogic* logic() const;
  // The slot of the cell holding the chip, or nullptr while detached.
  Slot* slot() const;

  // Asks the chip to destroy itself; an obstacle on its cell takes the hit instead.
  void DestroyChip();
  // Removes the chip quietly by shrinking it.
  void HideChip(bool collection);
  // Takes the chip out of its cell (the board's chip grid is left as it is).
  void ParentRemove();
  // The chip may take part in a match now.
  bool IsMatcheble() const;
  // What destroying this chip is worth for the level's goal.
  int GetPotencial() const;
  // The weight of a power kind.
  static int GetPotencial(int powerId);
  // Adds to `stack` this chip and, for a power-up, what its detonation would take.
  std::vector<Chip*>& GetDangeredChips(std::vector<Chip*>& stack) const;
  // Starts the hint flash, which ends with the event `eventCount`.
  void Flashing(int eventCount);
  // The player's swap of `chip` towards `side`.
  static void Swap(Chip* chip, Side side);
  // Awards `s` units of score for this chip and shows them.
  void SetScore(float s);

 private:
  CounterHold gravityHold_{&SessionState::gravity};
  Routine HideChipRoutine();
  Routine FlashingRoutine(int eventCount);
  // One frame of motion.
  void Motion();
  void Push(float dt);
  void Fall(float dt);
  void TellCellCentred() const;
};
