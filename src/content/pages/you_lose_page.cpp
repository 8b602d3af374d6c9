#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "session/session_assistant.h"

void BuildYouLosePage(PageBuilder& b) {
  CPanel* lost = b.Panel("YouLosePanel", kDim);
  GameObject* card = b.Card(lost, 1100);
  b.CardText(card, {0, 410}, "You lose", 110);
  b.CardLabel(card, {0, 280}, "Score {0}", {"CurrentScore"}, 64);
  // What the player holds of this level so far: the stars of the best score.
  b.StarRow(card, {0, 130}, false);
  b.CardLabel(card, {0, 0}, "Best {0}", {"BestScore"}, 52);
  b.Button("LoseRetryButton", card, {0, -170}, "Try again",
           [] { OnSession(&SessionAssistant::RestartLevel); });
  b.Button(
      "LoseMapButton", card, {0, -370}, "Map", [] { OnSession(&SessionAssistant::Quit); }, true);
  b.AddPage("YouLose", {lost});
}
