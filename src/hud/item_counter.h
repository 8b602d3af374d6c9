#pragma once

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"
#include "platform/ui_text.h"
#include "profile/item_refresh.h"

// How many of one item the player owns, on the text of its own object. Every
// counter, item mask and store offer reads the inventory again when
// RefreshAll announces a change.
class ItemCounter : public Component, public ItemRefresh {
 public:
  Ref<UIText> label;
  std::string itemID;

  ItemCounter() = default;
  explicit ItemCounter(std::string itemID) : itemID(std::move(itemID)) {}

  // The profile's count of `itemID`, 0 with no profile or for an item never owned.
  static int Count(const std::string& itemID);

  // Shows the current count.
  void Refresh();

  void Awake() override;
  void OnEnable() override { Refresh(); }

 private:
  Event<>::Subscription subscription_;
};
