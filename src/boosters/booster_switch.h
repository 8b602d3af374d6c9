#pragma once

#include <optional>

#include "boosters/page_booster.h"
#include "core/side.h"
#include "session/control_assistant.h"

class Chip;

// The switching booster: the player's next swipe exchanges the two chips whatever they
// make, and costs no move. Paid with one "hand" when the swipe is chosen.
class BoosterSwitch : public PageBooster {
 public:
  static constexpr const char* kItem = "hand";

  Ref<Animation> hand;

  // The hand's turn for a swap towards `side`, in degrees about the view axis.
  static float HandAngle(Side side);

  void Leave() override;

 protected:
  Animation* Tool() const override { return hand.get(); }
  Routine Run() override { return Switch(); }
  // The swipe is redirected, not blocked.
  bool BlocksInput() const override { return false; }

 private:
  Routine Switch();
  // The forced swap, with the move and the player swap it counted taken back.
  Routine FreeSwap(Ref<Chip> a, Ref<Chip> b);

  // The swap chosen so far.
  Ref<Chip> chipA;
  Ref<Chip> chipB;
  Side side = Side::Null;
  // Holds the swipe while the booster waits for it.
  std::optional<ControlAssistant::SwapRedirect> redirect_;
};
