/*
 * Points the counters and masks under an object at one item, setting each id before its refresh so
 * that none refreshes for the previous item.
 */
#include "boosters/booster_item_name.h"

#include "hud/item_counter.h"
#include "hud/item_mask.h"
#include "platform/game_object.h"

namespace BoosterItemName {
void GiveToCounters(GameObject& object, const std::string& itemId) {
  for (ItemCounter* counter : object.GetComponentsInChildren<ItemCounter>(true)) {
    counter->itemID = itemId;
    counter->Refresh();
  }
  for (ItemMask* mask : object.GetComponentsInChildren<ItemMask>(true)) {
    mask->itemID = itemId;
    mask->Refresh();
  }
}
}  // namespace BoosterItemName
