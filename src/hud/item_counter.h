#pragma once

#include "platform/component.h"
#include "platform/event.h"

// Shows how many of one item the player owns. Any part that changes item
// counts announces it with RefreshAll, which every counter and item mask on
// screen listens to.
class ItemCounter : public Component {
 public:
  // Raised by RefreshAll.
  static inline Event<> refresh;

  // Tells every counter and item mask that item counts changed.
  static void RefreshAll() { refresh.Invoke(); }
};
