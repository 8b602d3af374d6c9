/*
 * Builds the offer shown over the board when the level's moves or time run out. Both variants of
 * each text are built once, and masks pick the one that fits the level's limit, so the page needs
 * no rebuilding between levels. Taking the offer looks at the limit and the player's items at the
 * moment of the press, then calls the session or opens the store.
 */
#include <string>
#include <vector>

#include "boosters/booster_button.h"
#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "core/level_profile.h"
#include "hud/item_counter.h"
#include "hud/item_mask.h"
#include "hud/limitation_mask.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui_button.h"
#include "platform/ui_text.h"
#include "session/session_assistant.h"

namespace {
bool TimeLimited() {
  return LevelProfile::main && LevelProfile::main->limitation == Limitation::Time;
}

const char* ExtraItem() {
  return TimeLimited() ? "time" : "move";
}

// Without the item the offer leads to the store, and back here once bought.
void TakeExtra() {
  if (ItemCounter::Count(ExtraItem()) <= 0) {
    // Set before the page changes, so the choice is already in place when the store opens.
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
  b.CardTextPerLimit(card, {0, 240}, "Out of moves", "Out of time", 96);
  UIButton* take = b.Button("TakeExtraButton", card, {0, 20}, "", TakeExtra);
  // The offer names what the level's limit gets: moves or seconds.
  GameObject* caption = take->gameObject()->transform().Find("Caption")->gameObject();
  // Only the text component is switched off. The caption object stays active, because the two
  // masked offers below are its children.
  caption->GetComponent<UIText>()->SetEnabled(false);
  for (const auto& [limit, offer] :
       {std::pair{Limitation::Moves, "+5 moves"}, std::pair{Limitation::Time, "+15 seconds"}}) {
    GameObject* mask = b.Box("ExtraOffer", caption, {0, 0}, {500, 150});
    mask->AddComponent<LimitationMask>(std::vector<Limitation>{limit});
    b.Text(mask, {0, 0}, offer, 60);
  }
  // How many the player holds, or where to get one.
  for (const char* item : {"move", "time"}) {
    GameObject* owned = b.Box(std::string("Owned_") + item, card, {0, 130}, {800, 80});
    owned->AddComponent<LimitationMask>(std::vector<Limitation>{
        std::string(item) == "move" ? Limitation::Moves : Limitation::Time});
    // Two masks are nested: the outer one matches the limit, the inner ones the count. Holding 3
    // shows the number, holding 0 the hint.
    GameObject* some = b.Box("Some", owned, {0, 0}, {800, 80});
    some->AddComponent<ItemMask>(item, ItemMask::ComparisonOperator::Greater, 0);
    UIText* count = b.CardText(some, {0, 0}, "", 48);
    count->gameObject()->AddComponent<ItemCounter>(item);
    GameObject* none = b.Box("None", owned, {0, 0}, {800, 80});
    none->AddComponent<ItemMask>(item, ItemMask::ComparisonOperator::Equal, 0);
    b.CardText(none, {0, 0}, "Get some in the store", 48);
  }
  b.Button("DeclineButton", card, {0, -200}, "Give up",
           [] { OnSession(&SessionAssistant::GiveUp); });
  // The clock panel is left out, so game time stands still while the player decides.
  b.AddPage("NoMoreMoves", {field, noMoves});
}
