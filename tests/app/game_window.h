#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "x_display.h"

// Keeps a window test's folder, with its screenshots and logs, when the test failed.
struct KeepOnFailure {
  TempFolder& folder;
  ~KeepOnFailure() {
    if (::testing::Test::HasFailure()) folder.Keep();
  }
};

// The environment the game binary runs in on `display`, without sound. The
// libraries under the window (D-Bus, the GL driver) keep memory to the end;
// the game's own leaks are the unit tests' business.
inline std::map<std::string, std::string> GameWindowEnvironment(const XDisplay& display) {
  return {{"DISPLAY", display.name()},
          {"SDL_VIDEODRIVER", "x11"},
          {"SDL_AUDIODRIVER", "dummy"},
          {"ASAN_OPTIONS", "detect_leaks=0"}};
}

// The game binary started at once on `level` with `seed`, its save in
// `dataDir`, in a window of `width` x `height`.
inline std::vector<std::string> GameWindowCommand(uint64_t seed, int level,
                                                  const std::string& dataDir, int width,
                                                  int height) {
  const std::string seedText = std::to_string(seed), levelText = std::to_string(level);
  const std::string size = std::to_string(width) + "x" + std::to_string(height);
  return {SUGAR_GAME_BINARY, "--seed", seedText, "--level", levelText,
          "--data-dir",      dataDir,  "--size", size};
}
