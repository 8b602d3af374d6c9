#pragma once

#include <functional>

// The one call the profile makes upwards: the very first start plays level 1
// at once. The board installs it; without a board nothing starts.
struct ProfileHooks {
  static inline std::function<void(int level)> startLevel;

  static void StartLevel(int level) {
    if (startLevel) startLevel(level);
  }
};
