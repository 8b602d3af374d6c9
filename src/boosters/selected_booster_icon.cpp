#include "boosters/selected_booster_icon.h"

#include "boosters/booster_button.h"
#include "platform/ui_image.h"
#include "store/vexa_store_assistant.h"

void SelectedBoosterIcon::Awake() {
  image = GetComponent<UIImage>();
}

void SelectedBoosterIcon::Refresh() {
  const VexaStoreAssistant* store = VexaStoreAssistant::main;
  const VexaStoreAssistant::ItemInfo* item =
      store ? store->GetItemByID(BoosterButton::boosterSelectedId) : nullptr;
  if (!item || !image) return;
  for (std::size_t i = 0; i < names.size() && i < icons.size(); ++i)
    if (names[i] == item->name) {
      image->sprite = icons[i];
      return;
    }
}
