#include <string>

#include "boosters/booster_button.h"
#include "content/pages/page_builder.h"
#include "content/pages/page_label.h"
#include "content/pages/pages.h"
#include "core/level_profile.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "profile/profile_assistant.h"
#include "session/session_assistant.h"

namespace {
bool TimeLimited() {
  return LevelProfile::main && LevelProfile::main->limitation == Limitation::Time;
}

std::string ExtraOffer() {
  return TimeLimited() ? "+15 seconds" : "+5 moves";
}

const char* ExtraItem() {
  return TimeLimited() ? "time" : "move";
}

int Owned(const std::string& item) {
  const ProfileAssistant* profiles = ProfileAssistant::main;
  return profiles && profiles->local_profile ? (*profiles->local_profile)[item] : 0;
}

// Without the item the offer leads to the store, and back here once bought.
void TakeExtra() {
  if (Owned(ExtraItem()) <= 0) {
    BoosterButton::boosterSelectedId = ExtraItem();
    ShowPage("Store");
    return;
  }
  OnSession(TimeLimited() ? &SessionAssistant::AddExtraTime : &SessionAssistant::AddExtraMoves);
}
}  // namespace

void BuildNoMoreMovesPage(PageBuilder& b, CPanel* field) {
  CPanel* noMoves = b.Panel("NoMoreMovesPanel", kDim);
  GameObject* card = b.Card(noMoves, 800);
  b.CardText(card, {0, 240}, "Out of moves", 96);
  b.Button("TakeExtraButton", card, {0, 20}, "", TakeExtra)
      ->gameObject()
      ->transform()
      .Find("Caption")
      ->gameObject()
      ->AddComponent<PageLabel>(ExtraOffer);
  b.CardLabel(
      card, {0, 130},
      [] {
        const int owned = Owned(ExtraItem());
        return owned > 0 ? "You have " + std::to_string(owned) : "Get some in the store";
      },
      48);
  b.Button("DeclineButton", card, {0, -200}, "Give up",
           [] { OnSession(&SessionAssistant::Continue); });
  b.AddPage("NoMoreMoves", {field, noMoves});
}
