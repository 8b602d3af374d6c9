#include "content/pages/booster_widgets.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "hud/target_description_display.h"
#include "map/star_level_button.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui_button.h"
#include "platform/ui_text.h"

void BuildLevelSelectedPopupPage(PageBuilder& b, CPanel* levelList) {
  CPanel* selected = b.Panel("LevelSelectedPopupPanel", kDim);
  GameObject* card = b.Card(selected, 1300);
  b.CardLabel(card, {0, 510}, "Level {0}", {"CurrentLevel"}, 96);
  b.CardLabel(card, {0, 390}, "{0}", {"TargetModeName"}, 64);
  // What the level asks and how long the player has for it.
  UIText* description = b.CardText(card, {0, 230}, "", 44);
  description->gameObject()->GetComponent<RectTransform>()->sizeDelta = {820, 170};
  description->gameObject()->AddComponent<TargetDescriptionDisplay>();
  // Equipping spends nothing; the items go when the board is built.
  b.CardText(card, {0, 110}, "Start with", 48);
  BuildStartUpBoosterToggles(b, card, {0, -20});
  UIButton* play = b.Button("StartButton", card, {0, -230}, "Play", [] {});
  // The start waits for the popup to settle, so "Loading" is never skipped.
  Ref<StarLevelButton> start = play->gameObject()->AddComponent<StarLevelButton>();
  play->onClick.back() = [start] {
    if (StarLevelButton* button = start.get()) button->OnClick();
  };
  b.Button(
      "SelectedCloseButton", card, {0, -430}, "Back", [] { ShowPage("LevelList"); }, true);
  b.AddPage("LevelSelectedPopup", {levelList, selected});
}
