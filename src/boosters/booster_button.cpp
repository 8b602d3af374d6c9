/*
 * A press must first find the board still; then the player's count decides whether the booster's
 * own message or page follows, or the store.
 */
#include "boosters/booster_button.h"

#include "boosters/booster_button_setup.h"
#include "boosters/booster_support.h"
#include "platform/game_object.h"
#include "platform/ui_button.h"
#include "screens/ui_assistant.h"
#include "session/session_assistant.h"

void BoosterButton::Awake() {
  // The handler tests its Ref first, so a click that outlives this component does nothing.
  button = SetUpBoosterButton(*gameObject(), boosterItemId, [self = Ref<BoosterButton>(this)] {
    if (self) self->OnClick();
  });
}

void BoosterButton::OnClick() {
  // Clicks while something swaps, matches or falls are dropped, not queued.
  if (!SessionAssistant::main || !SessionAssistant::main->CanIWait()) return;
  if (BoosterSupport::Count(boosterItemId.c_str()) != 0) {
    // A message booster leaves `boosterSelectedId` as it was; only the page and store paths set
    // it.
    if (type == BoosterButtonType::Message) {
      gameObject()->SendMessage(value);
      return;
    }
    boosterSelectedId = boosterItemId;
    UIAssistant::Show(value);
    return;
  }
  boosterSelectedId = boosterItemId;
  UIAssistant::Show("Store");
}
