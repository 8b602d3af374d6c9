#include <string>

#include "content/pages/page_builder.h"
#include "content/pages/page_label.h"
#include "content/pages/pages.h"
#include "core/level_profile.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "session/session_assistant.h"

namespace {
bool TimeLimited() {
  return LevelProfile::main && LevelProfile::main->limitation == Limitation::Time;
}

std::string ExtraOffer() {
  return TimeLimited() ? "+15 seconds" : "+5 moves";
}

void TakeExtra() {
  OnSession(TimeLimited() ? &SessionAssistant::AddExtraTime : &SessionAssistant::AddExtraMoves);
}
}  // namespace

void BuildNoMoreMovesPage(PageBuilder& b, CPanel* field) {
  CPanel* noMoves = b.Panel("NoMoreMovesPanel", kDim);
  GameObject* card = b.Card(noMoves, 800);
  b.CardLabel(
      card, {0, 240}, [] { return TimeLimited() ? "Out of time" : "Out of moves"; }, 96);
  b.Button("TakeExtraButton", card, {0, 20}, "", TakeExtra)
      ->gameObject()
      ->transform()
      .Find("Caption")
      ->gameObject()
      ->AddComponent<PageLabel>(ExtraOffer);
  b.Button("DeclineButton", card, {0, -200}, "Give up",
           [] { OnSession(&SessionAssistant::GiveUp); });
  b.AddPage("NoMoreMoves", {field, noMoves});
}
