#pragma once

#include <string_view>

#include "platform/component.h"

// The shaker booster, beside its button: the message "BoosterActivate" reshuffles the
// board once it is still. Paid with one "shaker" when the shuffle is over.
class BoosterShake : public Component {
 public:
  static constexpr const char* kItem = "shaker";
  // A shuffle booster is running; a second press meanwhile does nothing.
  static inline bool busy = false;

  void BoosterActivate();
  bool OnMessage(std::string_view name) override;

 private:
  // Runs on the session, not on the button: hiding the bar (a pause) neither stops the
  // shuffle half-way nor lets it go unpaid.
  static Routine CreatingBombs();
};
