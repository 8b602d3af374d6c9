#pragma once

#include <cstdint>

#include "core/level_profile.h"

// The three stars of a level, in the order they are earned.
enum class StarType : int32_t { First = 0, Second = 1, Third = 2 };

// The score that earns `star` on `level`.
inline int32_t StarScore(const LevelProfile& level, StarType star) {
  switch (star) {
    case StarType::First:
      return level.firstStarScore;
    case StarType::Second:
      return level.secondStarScore;
    case StarType::Third:
      return level.thirdStarScore;
  }
  return level.thirdStarScore;
}
