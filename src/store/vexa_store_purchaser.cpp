/*
 * Binds one offer's price and button to the store. A press goes through Purchase to
 * VexaStoreAssistant, and Refresh runs on start, on enable and on the ItemRefresh event.
 */
#include "store/vexa_store_purchaser.h"

#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "platform/ui_text.h"
#include "profile/item_refresh.h"
#include "profile/profile_assistant.h"
#include "screens/ui_assistant.h"
#include "store/vexa_store_assistant.h"

void VexaStorePurchaser::Start() {
  if (UIButton* button = purchaseButton.get())
    button->onClick.push_back([self = Ref<VexaStorePurchaser>(this)] {
      // The handler stays in the button's list, so it holds a Ref and does nothing once this offer
      // is gone.
      if (self) self->Purchase();
    });
  refresh_ = ItemRefresh::refresh.Add([this] { Refresh(); });
  Refresh();
}

void VexaStorePurchaser::OnEnable() {
  Refresh();
}

void VexaStorePurchaser::Purchase() {
  if (VexaStoreAssistant::main) VexaStoreAssistant::main->Purchase(seedsCount, goodId, goodCount);
}

void VexaStorePurchaser::Refresh() {
  if (UIText* text = price.get()) text->text = std::to_string(seedsCount);
  UIButton* button = purchaseButton.get();
  if (!button) return;
  const ProfileAssistant* profiles = ProfileAssistant::main;
  const bool affordable = profiles && profiles->local_profile &&
                          (*profiles->local_profile)[VexaStoreAssistant::kCurrency] >= seedsCount;
  const bool inStore = UIAssistant::main && UIAssistant::main->GetCurrentPage() == "Store";
  // At a price of 30 with 20 seeds the button hides on the "Store" page and stays elsewhere. A
  // missing profile counts as unaffordable, a missing UIAssistant as outside the store.
  button->gameObject()->SetActive(affordable || !inStore);
}
