#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "session/session_assistant.h"

void BuildYouLosePage(PageBuilder& b) {
  CPanel* lost = b.Panel("YouLosePanel", kDim);
  GameObject* card = b.Card(lost, 1100);
  b.CardText(card, {0, 430}, "You lose", 100);
  // Why the level was lost: its limit ran out before the goal was reached.
  b.CardTextPerLimit(card, {0, 330}, "The moves ran out before the goal",
                     "The time ran out before the goal", 48);
  b.CardLabel(card, {0, 232}, "Score {0}", {"CurrentScore"}, 64);
  // What the player holds of this level so far: the stars of the best score.
  b.StarRow(card, {0, 96}, false);
  b.CardLabel(card, {0, -20}, "Best {0}", {"BestScore"}, 52);
  b.Button("LoseRetryButton", card, {0, -180}, "Try again",
           [] { OnSession(&SessionAssistant::RestartLevel); });
  b.Button(
      "LoseMapButton", card, {0, -370}, "Map", [] { OnSession(&SessionAssistant::Quit); }, true);
  b.AddPage("YouLose", {lost});
}
