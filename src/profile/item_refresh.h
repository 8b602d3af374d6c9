#pragma once

#include "platform/event.h"

// Item counts changed: every counter, mask and offer on screen reads them
// again. Whatever changes the inventory announces it here.
struct ItemRefresh {
  static inline Event<> refresh;

  static void RefreshAll() { refresh.Invoke(); }
};
