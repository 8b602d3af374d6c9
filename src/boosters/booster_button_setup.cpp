/*
 * Prepares a booster's button in a fixed order: the message, the counters and masks, then the
 * click handler.
 */
#include "boosters/booster_button_setup.h"

#include "hud/item_counter.h"
#include "hud/item_mask.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"

UIButton* SetUpBoosterButton(GameObject& object, const std::string& itemId,
                             std::function<void()> onClick) {
  object.SendMessage("BoosterInitialize");
  for (ItemCounter* counter : object.GetComponentsInChildren<ItemCounter>(true)) {
    counter->itemID = itemId;
    counter->Refresh();
  }
  for (ItemMask* mask : object.GetComponentsInChildren<ItemMask>(true)) {
    mask->itemID = itemId;
    mask->Refresh();
  }
  UIButton* button = object.GetComponent<UIButton>();
  // Appended, so handlers already on the button stay; without a button `onClick` is dropped and
  // the caller gets nullptr.
  if (button) button->onClick.push_back(std::move(onClick));
  return button;
}
