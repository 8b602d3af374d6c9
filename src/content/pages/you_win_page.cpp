#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "session/session_assistant.h"

CPanel* BuildYouWinPage(PageBuilder& b) {
  CPanel* won = b.Panel("YouWinPanel", kDim);
  GameObject* card = b.Card(won, 1060);
  b.CardText(card, {0, 420}, "You win!", 100);
  b.StarRow(card, {0, 265}, true);
  b.CardLabel(card, {0, 140}, "Score {0}", {"CurrentScore"}, 64);
  b.CardLabel(card, {0, 72}, "Best {0}", {"BestScore"}, 48);
  b.Button("NextLevelButton", card, {0, -60}, "Next level",
           [] { OnSession(&SessionAssistant::PlayNextLevel); });
  b.Button("WinReplayButton", card, {0, -240}, "Replay",
           [] { OnSession(&SessionAssistant::RestartLevel); });
  b.Button(
      "WinMapButton", card, {0, -420}, "Map", [] { OnSession(&SessionAssistant::Quit); }, true);
  b.AddPage("YouWin", {won});
  return won;
}
