#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "platform/rect_transform.h"
#include "platform/ui_button.h"
#include "session/session_assistant.h"

namespace {
// The card carries the stars and the scores too, so its buttons are a little smaller.
void Compact(UIButton* button) {
  button->GetComponent<RectTransform>()->sizeDelta = {480, 150};
}
}  // namespace

CPanel* BuildYouWinPage(PageBuilder& b) {
  CPanel* won = b.Panel("YouWinPanel", kDim);
  GameObject* card = b.Card(won, 1060);
  b.CardText(card, {0, 395}, "You win!", 96);
  b.StarRow(card, {0, 258}, true);
  b.CardLabel(card, {0, 126}, "Score {0}", {"CurrentScore"}, 64);
  b.CardLabel(card, {0, 64}, "Best {0}", {"BestScore"}, 48);
  // The seeds this win credited, for stars earned here for the first time.
  b.CardLabel(card, {0, 12}, "{0}", {"SeedsCredited"}, 40);
  Compact(b.Button("NextLevelButton", card, {0, -45}, "Next level",
                   [] { OnSession(&SessionAssistant::PlayNextLevel); }));
  Compact(b.Button("WinReplayButton", card, {0, -210}, "Replay",
                   [] { OnSession(&SessionAssistant::RestartLevel); }));
  Compact(b.Button(
      "WinMapButton", card, {0, -375}, "Map", [] { OnSession(&SessionAssistant::Quit); }, true));
  b.AddPage("YouWin", {won});
  return won;
}
