/*
 * Builds the "BoosterCut" page from the field, the clock and a banner panel, whose holder object
 * carries the BoosterCut component with its spoon.
 */
#include "boosters/booster_cut.h"
#include "content/pages/booster_widgets.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "content/templates/booster_tools.h"
#include "platform/animation.h"
#include "platform/game_object.h"

void BuildBoosterCutPage(PageBuilder& b, CPanel* field, CPanel* clock) {
  CPanel* panel = nullptr;
  GameObject* holder =
      BoosterPagePanel(b, panel, "BoosterCut", BoosterCut::kItem, "Tap a cell to crush it");
  holder->AddComponent<BoosterCut>()->spoon = BoosterTools::Spoon(holder->scene());
  // `panel` is null until BoosterPagePanel has set it.
  b.AddPage("BoosterCut", {field, clock, panel});
}
