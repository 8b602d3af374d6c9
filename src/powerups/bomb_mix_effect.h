#pragma once

#include <string>
#include <unordered_map>

#include "chips/chip_logic.h"
#include "core/bomb_pair.h"

class Slot;
class SlotForChip;

// A combination effect: placed where two swapped bombs met, it stands in that
// cell on a chip of its own, plays, and removes itself when it has finished.
class BombMixEffect : public ChipLogic {
 public:
  // The effect template of each pair of bombs.
  static inline std::unordered_map<BombPair, std::string> data;

  bool destroingLock = true;  // while set, hits on the effect's chip are ignored

  // Fills the table of pairs.
  static void Initialize();
  static bool ContainsPair(const std::string& pa, const std::string& pb);
  static bool ContainsPair(const BombPair& pair);
  // Places the effect of the pair in `slot`; nothing for a pair that does not combine.
  static void Mix(const std::string& pa, const std::string& pb, SlotForChip* slot);
  static void Mix(const BombPair& pair, SlotForChip* slot);

  // The effect's own chip.
  Chip* GetChip() const { return chip; }
  // Takes the effect off the board, unless it is still playing.
  Routine DestroyChipFunction() override;

  void Awake() override;

 protected:
  // The effect's work, once the board allows it; (sx, sy) is its cell.
  virtual Routine Play(int sx, int sy) = 0;
  // The effect waits for the whole board to rest, not only for swaps and falls.
  virtual bool WaitsForRest() const { return false; }
  // Ends the effect: lifts the lock and takes it off the board.
  void Finish();

 private:
  Routine Run();
};
