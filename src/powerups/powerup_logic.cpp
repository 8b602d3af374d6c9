#include "powerups/powerup_logic.h"

#include "board/board_hooks.h"
#include "chips/chip.h"
#include "platform/animation.h"
#include "platform/scene.h"
#include "session/session_assistant.h"

void PowerupLogic::Awake() {
  ChipLogic::Awake();
  if (chip) chip->chipType = chipType_;
  birth = SessionAssistant::main ? SessionAssistant::main->eventCount : 0;
  anim = GetComponent<Animation>();
  if (!createSound_.empty()) BoardHooks::Shot(createSound_);
}

bool PowerupLogic::BornNow() {
  if (!SessionAssistant::main || birth != SessionAssistant::main->eventCount) return false;
  chip->destroying = false;
  return true;
}

void PowerupLogic::DestroySelf() {
  gameObject()->scene().Destroy(gameObject());
}
