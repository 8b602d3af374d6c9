#pragma once

#include <string_view>

#include "core/side.h"
#include "platform/component.h"

class Chip;
class Slot;
class SlotForChip;

// Moves a cell's resting chip on: straight into the next cell of its fall, or
// diagonally into a neighbouring cell that no generator refills.
//
// A cell with nothing to do (no chip, or a resting chip with nowhere to go)
// sleeps out of the frame's walk; a chip arriving at or leaving it or one of
// its neighbours, or a change of the board's shading, wakes it. So does a cell
// whose chip is still on its way in: the chip's landing calls GravityReaction
// (Chip::Fall), and whatever else sets a chip down in its cell's centre calls
// ChipCentred. Cells held by the session stay awake.
class SlotGravity : public Component {
 public:
  // What the cell's gravity would do now.
  enum class Step {
    Hold,       // not now, but soon maybe: look again next frame
    Arriving,   // the chip is still on its way to the centre: nothing until it lands
    Rest,       // nothing until the cell or a neighbour changes
    Fall,       // straight on into the next cell
    SlideLeft,  // diagonally, one way or the other
    SlideRight,
    SlideEither,  // both ways are open: a coin decides
  };

  Slot* slot = nullptr;                // on the same object
  SlotForChip* slotForChip = nullptr;  // on the same object
  Side gravityDirection = Side::Bottom;
  Side fallingDirection = Side::Null;
  bool shadow = false;

  void Awake() override;
  void Update() override;
  bool OnMessage(std::string_view name) override;

  // Hands the resting chip on when the session lets chips fall.
  void GravityReaction();
  Step NextStep() const;
  // Slides the cell's chip diagonally into a shadowed cell; true when it moved.
  bool SlideLeft();
  bool SlideRight();
  // Marks the cells no generator can refill along the fall directions.
  static void Reshading();
  // The chip of `slot` changed: it and its neighbours look again.
  static void WakeAround(const Slot* slot);
  // The cell's chip was set down in the centre by something other than its fall (the
  // end of a push): a cell asleep waiting for it looks again.
  void ChipCentred();

 private:
  bool CanSlide(int turn) const;
  bool Slide(int turn);

  // Asleep for Step::Arriving: the chip's landing is what wakes the cell.
  bool awaitsLanding_ = false;
};
