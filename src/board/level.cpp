#include "board/level.h"

#include <stdexcept>
#include <string>

#include "board/board_hooks.h"
#include "platform/scene.h"

void Level::Awake() {
  profile->level = transform().GetSiblingIndex() + 1;
  if (!all.emplace(profile->level, profile).second)
    throw std::logic_error("level " + std::to_string(profile->level) + " is registered twice");
  if (!editing) gameObject()->scene().Destroy(gameObject());
}

void Level::LoadLevel(int key) {
  if (BoardHooks::PanelAnimations() > 0) return;
  auto it = all.find(key);
  if (it == all.end()) return;
  LevelProfile::main = it->second;
  BoardHooks::ShowPage(BoardHooks::Lives() < 1 ? "NotEnoughLives" : "LevelSelectedPopup");
}
