/*
 * Connects the board builder to the equipped start-up boosters through one hook, which only the
 * current `main` clears again.
 */
#include "boosters/booster_assistant.h"

#include "board/board_hooks.h"
#include "boosters/su_booster_button.h"

void BoosterAssistant::Awake() {
  main = this;
  BoardHooks::startUpBoosters = SUBoosterButton::Generate;
}

void BoosterAssistant::OnDestroy() {
  if (main != this) return;
  main = nullptr;
  BoardHooks::startUpBoosters = nullptr;
}
