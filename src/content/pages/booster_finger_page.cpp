/*
 * Builds the "BoosterFinger" page: the field and clock panels stay in use, joined by a banner
 * panel whose holder carries the BoosterFinger component and its finger.
 */
#include "boosters/booster_finger.h"
#include "content/pages/booster_widgets.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "content/templates/booster_tools.h"
#include "platform/animation.h"
#include "platform/game_object.h"

void BuildBoosterFingerPage(PageBuilder& b, CPanel* field, CPanel* clock) {
  CPanel* panel = nullptr;
  GameObject* holder =
      BoosterPagePanel(b, panel, "BoosterFinger", BoosterFinger::kItem, "Tap a chip to charm it");
  holder->AddComponent<BoosterFinger>()->finger = BoosterTools::Finger(holder->scene());
  // Must follow BoosterPagePanel, which sets `panel`.
  b.AddPage("BoosterFinger", {field, clock, panel});
}
