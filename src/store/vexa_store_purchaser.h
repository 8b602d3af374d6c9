#pragma once

#include <string>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/ref.h"

class UIButton;
class UIText;

// One offer on screen: its price, its buy button and the goods one purchase grants. In the
// store an offer the player cannot afford hides its button; elsewhere (an offer during a
// level) the button stays and a press leads to the store.
class VexaStorePurchaser : public Component {
 public:
  Ref<UIText> price;
  Ref<UIButton> purchaseButton;
  int seedsCount = 0;
  std::string goodId;
  int goodCount = 1;

  void Start() override;
  void OnEnable() override;

  void Purchase();
  // Shows the price and decides whether the buy button shows.
  void Refresh();

 private:
  Event<>::Subscription refresh_;
};
