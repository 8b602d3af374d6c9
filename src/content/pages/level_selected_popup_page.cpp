#include <string>

#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "core/level_profile.h"
#include "map/star_level_button.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "session/session_assistant.h"

namespace {
std::string LevelTitle() {
  return LevelProfile::main ? "Level " + std::to_string(LevelProfile::main->level) : "";
}
}  // namespace

void BuildLevelSelectedPopupPage(PageBuilder& b, CPanel* levelList) {
  CPanel* selected = b.Panel("LevelSelectedPopupPanel", kDim);
  GameObject* card = b.Card(selected, 900);
  b.CardLabel(card, {0, 280}, LevelTitle, 96);
  b.CardLabel(card, {0, 120}, [] {
    return SessionAssistant::main ? SessionAssistant::main->GetTargetModeName() : "";
  });
  UIButton* play = b.Button("StartButton", card, {0, -130}, "Play", [] {});
  // The start waits for the popup to settle, so "Loading" is never skipped.
  Ref<StarLevelButton> start = play->gameObject()->AddComponent<StarLevelButton>();
  play->onClick.back() = [start] {
    if (StarLevelButton* button = start.get()) button->OnClick();
  };
  b.Button(
      "SelectedCloseButton", card, {0, -330}, "Back", [] { ShowPage("LevelList"); }, true);
  b.AddPage("LevelSelectedPopup", {levelList, selected});
}
