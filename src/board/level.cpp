/*
 * Registers each level's profile under its place among its siblings, then opens a registered level
 * by number; an unknown number does nothing.
 */
#include "board/level.h"

#include <stdexcept>
#include <string>

#include "platform/scene.h"
#include "profile/live_system_assistant.h"
#include "screens/c_panel.h"
#include "screens/ui_assistant.h"

void Level::Awake() {
  profile->level = transform().GetSiblingIndex() + 1;
  if (!all.emplace(profile->level, profile).second)
    throw std::logic_error("level " + std::to_string(profile->level) + " is registered twice");
  // The profile outlives its object, because the map shares ownership of it.
  if (!editing) gameObject()->scene().Destroy(gameObject());
}

void Level::LoadLevel(int key) {
  if (CPanel::uiAnimation > 0) return;
  auto it = all.find(key);
  if (it == all.end()) return;
  LevelProfile::main = it->second;
  UIAssistant::Show(LiveSystemAssistant::LivesToPlay() < 1 ? "NotEnoughLives"
                                                           : "LevelSelectedPopup");
}
