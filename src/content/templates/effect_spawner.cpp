/*
 * Answers a clip's "SpawnEffect" event by requesting the named item at this object's position;
 * otherwise reports it unhandled.
 */
#include "content/templates/effect_spawner.h"

#include "board/content_assistant.h"

bool EffectSpawner::OnAnimationEvent(std::string_view function, std::string_view argument) {
  if (function != "SpawnEffect" || !ContentAssistant::main) return false;
  ContentAssistant::main->GetItem(argument, transform().position());
  return true;
}
