/*
 * Builds the popup for a player without lives, shown over the level list; its one button, also
 * tied to the back key, returns there.
 */
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"

void BuildNotEnoughLivesPage(PageBuilder& b, CPanel* levelList) {
  CPanel* noLives = b.Panel("NotEnoughLivesPanel", kDim);
  GameObject* card = b.Card(noLives, 700);
  b.CardText(card, {0, 170}, "No lives left");
  b.CardText(card, {0, 40}, "A life comes back every 30 minutes", 44);
  b.Button(
      "LivesCloseButton", card, {0, -190}, "Back", [] { ShowPage("LevelList"); }, true);
  b.AddPage("NotEnoughLives", {levelList, noLives});
}
