/*
 * Builds the "BoosterSwitch" page out of the shared field and clock panels and its own banner
 * panel, where BoosterSwitch and its hand are attached.
 */
#include "boosters/booster_switch.h"
#include "content/pages/booster_widgets.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "content/templates/booster_tools.h"
#include "platform/animation.h"
#include "platform/game_object.h"

void BuildBoosterSwitchPage(PageBuilder& b, CPanel* field, CPanel* clock) {
  CPanel* panel = nullptr;
  GameObject* holder =
      BoosterPagePanel(b, panel, "BoosterSwitch", BoosterSwitch::kItem, "Swipe any two chips");
  holder->AddComponent<BoosterSwitch>()->hand = BoosterTools::Hand(holder->scene());
  // `panel` has its value only after BoosterPagePanel returns.
  b.AddPage("BoosterSwitch", {field, clock, panel});
}
