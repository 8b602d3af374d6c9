/*
 * Looks the current level's goal up in the list; an empty list never matches.
 */
#include "hud/mode_mask.h"

#include <algorithm>

#include "core/level_profile.h"

bool ModeMask::Shows() const {
  const LevelProfile* level = LevelProfile::main.get();
  return level && std::find(visibleMask.begin(), visibleMask.end(), level->target) != visibleMask.end();
}
