#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "board/level_file_error.h"
#include "core/level_profile.h"

// Level files: one human-readable JSON file per level (the format is described
// in levels/README.md). Every reader throws LevelFileError on a file it refuses.
class LevelFile {
 public:
  // A level file larger than this is refused before it is parsed.
  static constexpr std::size_t kMaxFileBytes = 1 << 20;

  // Reads one level file.
  static LevelProfile Read(const std::filesystem::path& path);
  // Reads a level from JSON text; `fileName` names it in messages.
  static LevelProfile Parse(std::string_view text, const std::string& fileName);
  // Reads every level file of a folder ("001.json", "002.json", ...) in the order
  // of their numbers and numbers the levels 1, 2, 3, ... in that order.
  static std::vector<LevelProfile> ReadFolder(const std::filesystem::path& folder);
  // The level as JSON text that Parse reads back to an equal profile (cells
  // outside the board are not stored; they are never used).
  static std::string Write(const LevelProfile& profile);
  // Writes the level to `path`. A profile the readers would refuse is not written,
  // and an existing file is replaced only once the new one is complete.
  static void Save(const LevelProfile& profile, const std::filesystem::path& path);
};
