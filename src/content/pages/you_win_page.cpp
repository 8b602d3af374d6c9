#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "session/session_assistant.h"

CPanel* BuildYouWinPage(PageBuilder& b) {
  CPanel* won = b.Panel("YouWinPanel", kDim);
  GameObject* card = b.Card(won, 1320);
  b.CardText(card, {0, 480}, "You win!", 110);
  b.StarRow(card, {0, 320}, true);
  b.CardLabel(card, {0, 180}, "Score {0}", {"CurrentScore"}, 72);
  b.CardLabel(card, {0, 100}, "Best {0}", {"BestScore"}, 52);
  // The seeds this win credited, for stars earned here for the first time.
  b.CardLabel(card, {0, 30}, "{0}", {"SeedsCredited"}, 52);
  b.Button("NextLevelButton", card, {0, -100}, "Next level",
           [] { OnSession(&SessionAssistant::PlayNextLevel); });
  b.Button("WinReplayButton", card, {0, -290}, "Replay",
           [] { OnSession(&SessionAssistant::RestartLevel); });
  b.Button(
      "WinMapButton", card, {0, -480}, "Map", [] { OnSession(&SessionAssistant::Quit); }, true);
  b.AddPage("YouWin", {won});
  return won;
}
