/*
 * Each wave waits until the board is still, then adds one RainbowHeart power-up.
 */
#include "boosters/su_booster_rainbow.h"

#include "board/field_assistant.h"
#include "boosters/booster_support.h"

Routine SUBoosterRainbow::Wave() {
  co_await BoosterSupport::WaitForStillBoard(0.3f);
  if (FieldAssistant::main) FieldAssistant::main->AddPowerup("RainbowHeart");
}
