#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "session/session_assistant.h"

void BuildYouLosePage(PageBuilder& b) {
  CPanel* lost = b.Panel("YouLosePanel", kDim);
  GameObject* card = b.Card(lost, 800);
  b.CardText(card, {0, 240}, "You lose", 110);
  b.Button("LoseRetryButton", card, {0, 20}, "Try again",
           [] { OnSession(&SessionAssistant::RestartLevel); });
  b.Button(
      "LoseMapButton", card, {0, -200}, "Map", [] { OnSession(&SessionAssistant::Quit); }, true);
  b.AddPage("YouLose", {lost});
}
