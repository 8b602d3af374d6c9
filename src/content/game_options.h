#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

// How one run of the game starts, as given on its command line.
struct GameOptions {
  // Seed of the game's random generator; none picks one from the clock.
  std::optional<uint64_t> seed;
  // Level to start at once instead of the level map; 0 for none.
  int level = 0;
  // Folder of the player's save; empty for the user's data directory.
  std::filesystem::path dataDir;
  // Folder of the level files.
  std::filesystem::path levelsDir = SUGAR_LEVELS_DIR;
  // Window size in pixels: a phone held upright unless told otherwise.
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  // Adverts are the game's own house adverts; off, the platform's installed service stays.
  bool houseAdverts = true;
};
