#pragma once

#include "platform/component.h"
#include "profile/item_refresh.h"

// The HUD's side of item counts: counters, item masks and store offers listen
// to `refresh` and read the inventory again when RefreshAll announces a change.
class ItemCounter : public Component, public ItemRefresh {};
