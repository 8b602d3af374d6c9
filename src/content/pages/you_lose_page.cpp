#include <string>

#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "core/level_profile.h"
#include "session/session_assistant.h"

namespace {
// Why the level was lost: its limit ran out before the goal was reached.
std::string LossReason() {
  if (!LevelProfile::main) return "";
  return LevelProfile::main->limitation == Limitation::Time ? "The time ran out before the goal"
                                                            : "The moves ran out before the goal";
}
}  // namespace

void BuildYouLosePage(PageBuilder& b) {
  CPanel* lost = b.Panel("YouLosePanel", kDim);
  GameObject* card = b.Card(lost, 800);
  b.CardText(card, {0, 260}, "You lose", 110);
  b.CardLabel(card, {0, 150}, LossReason, 52);
  b.CardLabel(
      card, {0, 70},
      [] {
        return SessionAssistant::main ? "Score " + std::to_string(SessionAssistant::main->score)
                                      : "";
      },
      60);
  b.Button("LoseRetryButton", card, {0, -90}, "Try again",
           [] { OnSession(&SessionAssistant::RestartLevel); });
  b.Button(
      "LoseMapButton", card, {0, -280}, "Map", [] { OnSession(&SessionAssistant::Quit); }, true);
  b.AddPage("YouLose", {lost});
}
