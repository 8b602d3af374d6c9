/*
 * Builds the rating request as a card over the level list. Its three buttons pass a
 * ServiceAssistant method to one helper, and the back key counts as "Later", not as a refusal.
 */
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "map/service_assistant.h"

namespace {
// Looks the manager up at the press, so a press without one does nothing.
void OnService(void (ServiceAssistant::*operation)()) {
  if (ServiceAssistant::main) (ServiceAssistant::main->*operation)();
}
}  // namespace

void BuildRateItPage(PageBuilder& b, CPanel* levelList) {
  // Named as the service screens hide it.
  CPanel* rateIt = b.Panel("RateIt", kDim);
  GameObject* card = b.Card(rateIt, 1100);
  b.CardText(card, {0, 380}, "Enjoying Sugar Seeds?", 80);
  b.CardText(card, {0, 250}, "Please rate the game", 60);
  b.Button("RateItButton", card, {0, 60}, "Rate it", [] { OnService(&ServiceAssistant::RateIt); });
  b.Button(
      "LaterButton", card, {0, -140}, "Later", [] { OnService(&ServiceAssistant::Later); }, true);
  b.Button("NoThanksButton", card, {0, -340}, "No, thanks",
           [] { OnService(&ServiceAssistant::NoThanks); });
  b.AddPage("RateIt", {levelList, rateIt});
}
