#include <string>

#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "session/session_assistant.h"
#include "store/vexa_store_assistant.h"

CPanel* BuildYouWinPage(PageBuilder& b) {
  CPanel* won = b.Panel("YouWinPanel", kDim);
  GameObject* card = b.Card(won, 1000);
  b.CardText(card, {0, 340}, "You win!", 110);
  b.CardLabel(card, {0, 200}, [] {
    return SessionAssistant::main ? "Score " + std::to_string(SessionAssistant::main->score) : "";
  });
  // The seeds this win credited, for stars earned here for the first time.
  b.CardLabel(
      card, {0, 110},
      [] {
        const VexaStoreAssistant* store = VexaStoreAssistant::main;
        return store && store->lastWinReward > 0
                   ? "+" + std::to_string(store->lastWinReward) + " seeds"
                   : "";
      },
      60);
  b.Button("NextLevelButton", card, {0, 20}, "Next level",
           [] { OnSession(&SessionAssistant::PlayNextLevel); });
  b.Button("WinReplayButton", card, {0, -170}, "Replay",
           [] { OnSession(&SessionAssistant::RestartLevel); });
  b.Button(
      "WinMapButton", card, {0, -360}, "Map", [] { OnSession(&SessionAssistant::Quit); }, true);
  b.AddPage("YouWin", {won});
  return won;
}
