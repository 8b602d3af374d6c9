#pragma once

#include <optional>
#include <vector>

#include "core/session_types.h"
#include "core/side.h"
#include "platform/component.h"

class Chip;
class Slot;

// The chip holder of a cell. A chip in a cell is a child of its slot, and its
// `parentSlot` points back here.
class SlotForChip : public Component {
 public:
  Ref<Chip> chip;
  Slot* slot = nullptr;  // on the same object

  void Awake() override;

  Chip* GetChip() const { return chip.get(); }
  // Takes `c` into this cell (it keeps its position and travels in by itself).
  void SetChip(Chip* c);
  // Destroys the chip and empties the holder.
  void CrushChip();
  Slot* operator[](Side side) const;

  // The line match through this cell.
  std::optional<Solution> MatchAnaliz() const;
  // The 2 x 2 square match containing this cell.
  std::optional<Solution> MatchSquareAnaliz() const;
  // Every line and square match of the board, slot by slot, from one look at the board.
  static std::vector<Solution> BoardSolutions();
};
