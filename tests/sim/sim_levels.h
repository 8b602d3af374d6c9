#pragma once

#include <vector>

#include "core/level_profile.h"

// A small score level that a bot ends in a few hundred frames: 6 x 6, five
// colours, six moves; a win needs 100 points and ends at 300.
inline std::vector<LevelProfile> SmallLevels() {
  LevelProfile level;
  level.level = 1;
  level.width = level.height = 6;
  level.chipCount = 5;
  level.moveCount = 6;
  level.firstStarScore = 100;
  level.secondStarScore = 200;
  level.thirdStarScore = 300;
  return {level};
}
