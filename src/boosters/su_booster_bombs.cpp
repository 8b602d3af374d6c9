/*
 * Waits for a still board before each power-up, so the second follows only once the first has
 * settled.
 */
#include "boosters/su_booster_bombs.h"

#include "board/field_assistant.h"
#include "boosters/booster_support.h"

Routine SUBoosterBombs::Wave() {
  for (const char* powerup : {"SimpleBomb", "CrossBomb"}) {
    co_await BoosterSupport::WaitForStillBoard(0.3f);
    if (FieldAssistant::main) FieldAssistant::main->AddPowerup(powerup);
  }
}
