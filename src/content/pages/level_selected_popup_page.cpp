#include <string>

#include "board/field_assistant.h"
#include "content/pages/booster_widgets.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "core/level_profile.h"
#include "session/session_assistant.h"

namespace {
std::string LevelTitle() {
  return LevelProfile::main ? "Level " + std::to_string(LevelProfile::main->level) : "";
}
}  // namespace

void BuildLevelSelectedPopupPage(PageBuilder& b, CPanel* levelList) {
  CPanel* selected = b.Panel("LevelSelectedPopupPanel", kDim);
  GameObject* card = b.Card(selected, 1150);
  b.CardLabel(card, {0, 420}, LevelTitle, 96);
  b.CardLabel(card, {0, 270}, [] {
    return SessionAssistant::main ? SessionAssistant::main->GetTargetModeName() : "";
  });
  // Equipping spends nothing; the items go when the board is built.
  b.CardText(card, {0, 150}, "Start with", 48);
  BuildStartUpBoosterToggles(b, card, {0, 30});
  b.Button("StartButton", card, {0, -170}, "Play", [] {
    if (FieldAssistant::main) FieldAssistant::main->StartLevel();
  });
  b.Button(
      "SelectedCloseButton", card, {0, -370}, "Back", [] { ShowPage("LevelList"); }, true);
  b.AddPage("LevelSelectedPopup", {levelList, selected});
}
