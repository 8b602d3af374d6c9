#include <string>
#include <vector>

#include "content/pages/page_builder.h"
#include "content/pages/pages.h"
#include "core/level_profile.h"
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

void TakeExtra() {
  OnSession(TimeLimited() ? &SessionAssistant::AddExtraTime : &SessionAssistant::AddExtraMoves);
}
}  // namespace

void BuildNoMoreMovesPage(PageBuilder& b, CPanel* field) {
  CPanel* noMoves = b.Panel("NoMoreMovesPanel", kDim);
  GameObject* card = b.Card(noMoves, 800);
  b.CardText(card, {0, 240}, "Out of moves", 96);
  UIButton* take = b.Button("TakeExtraButton", card, {0, 20}, "", TakeExtra);
  // The offer names what the level's limit gets: moves or seconds.
  GameObject* caption = take->gameObject()->transform().Find("Caption")->gameObject();
  caption->GetComponent<UIText>()->SetEnabled(false);
  for (const auto& [limit, offer] :
       {std::pair{Limitation::Moves, "+5 moves"}, std::pair{Limitation::Time, "+15 seconds"}}) {
    GameObject* mask = b.Box("ExtraOffer", caption, {0, 0}, {500, 150});
    mask->AddComponent<LimitationMask>(std::vector<Limitation>{limit});
    b.Text(mask, {0, 0}, offer, 60);
  }
  b.Button("DeclineButton", card, {0, -200}, "Give up",
           [] { OnSession(&SessionAssistant::Continue); });
  b.AddPage("NoMoreMoves", {field, noMoves});
}
