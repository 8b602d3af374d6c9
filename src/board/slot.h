#pragma once

#include <array>
#include <string>

#include "board/slot_map.h"
#include "core/side.h"
#include "platform/component.h"

class BlockInterface;
class Chip;
class Jelly;
class SlotForChip;
class SlotGravity;
class SlotTeleport;

// One existing cell of the board: its coordinates, its neighbour graph and
// walls, and the obstacle and jelly on it.
class Slot : public Component {
 public:
  // Every slot of the current board, by key; emptied when a new board is built.
  static inline SlotMap all;
  // The board container "Slots"; destroying it removes the whole board.
  static inline Ref<GameObject> folder;

  bool gravity = true;
  Ref<Jelly> jelly;
  Ref<BlockInterface> block;
  int x = 0;
  int y = 0;
  std::array<Ref<Slot>, 9> nearSlot;  // by Side value; Null stays empty
  std::array<bool, 9> wallMask{};     // the straight sides
  SlotForChip* slotForChip = nullptr;
  SlotGravity* slotGravity = nullptr;
  SlotTeleport* slotTeleport = nullptr;
  bool sugarDropSlot = false;

  void Awake() override;
  void OnDestroy() override;

  // "x_y", e.g. "3_5".
  std::string key() const { return Key(x, y); }
  static std::string Key(int x, int y) { return std::to_string(x) + "_" + std::to_string(y); }
  static Slot* GetSlot(int x, int y) { return all.At(x, y); }
  // The neighbour on `side`, or nullptr.
  Slot* operator[](Side side) const { return nearSlot[static_cast<int>(side) % 9].get(); }
  // The slot one step from (x, y) towards `side`, or nullptr.
  static Slot* FindNearSlot(int x, int y, Side side);
  // Builds the neighbour graph and the fall directions of every slot.
  static void Initialize();
  // Puts a wall on one straight side, cutting the links it closes in both directions.
  void SetWall(Side side);

  Chip* GetChip() const;
  // Makes `c` the chip of this cell.
  void SetChip(Chip* c);
  // Destroys the cell's chip and empties the holder.
  void CrushChip();
  BlockInterface* GetBlock() const { return block.get(); }
  void SetBlock(BlockInterface* b);
  Jelly* GetJelly() const { return jelly.get(); }
  void SetJelly(Jelly* j);
  // No generator can refill the cell along the fall directions.
  bool GetShadow() const;
  // A chip further up the cell's chain of falls is on its way in.
  bool GetChipShadow() const;
  // Awards `s` units of score for this cell and shows them.
  void SetScore(float s);
};
