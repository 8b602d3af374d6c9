/*
 * Stamps a new power-up with its kind and the current event count, which BornNow later compares to
 * spare it from the event that made it.
 */
#include "powerups/powerup_logic.h"

#include "audio/audio_assistant.h"
#include "chips/chip.h"
#include "core/session_state.h"
#include "platform/animation.h"
#include "platform/scene.h"

void PowerupLogic::Awake() {
  ChipLogic::Awake();
  if (chip) chip->chipType = chipType_;
  birth = SessionState::main ? SessionState::main->eventCount : 0;
  anim = GetComponent<Animation>();
  if (!createSound_.empty()) AudioAssistant::Shot(createSound_);
}

bool PowerupLogic::BornNow() {
  // Born at count 7, it is spared at count 7 but not at 8.
  if (!SessionState::main || birth != SessionState::main->eventCount) return false;
  chip->destroying = false;
  return true;
}

void PowerupLogic::DestroySelf() {
  gameObject()->scene().Destroy(gameObject());
}
