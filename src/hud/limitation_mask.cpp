/*
 * Shows or hides the children by the current level's limit; no level hides them.
 */
#include "hud/limitation_mask.h"

#include <algorithm>

#include "core/level_profile.h"

void LimitationMask::Refresh() {
  const LevelProfile* level = LevelProfile::main.get();
  SetVisible(level && std::find(visibleMask.begin(), visibleMask.end(), level->limitation) != visibleMask.end());
}
