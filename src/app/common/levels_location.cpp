/*
 * Finds the folder of level files by trying a fixed list of places in order, and finds the running
 * executable through Linux's /proc.
 */
#include "app/common/levels_location.h"

#include <system_error>

std::vector<std::filesystem::path> LevelsDirCandidates(const std::filesystem::path& executable) {
  const std::filesystem::path folder = executable.parent_path();
  return {folder / "levels", folder / ".." / "share" / "sugar-seeds" / "levels",
          SUGAR_INSTALL_LEVELS_DIR, SUGAR_LEVELS_DIR};
}

std::filesystem::path FindLevelsDir(const std::filesystem::path& executable) {
  for (const std::filesystem::path& candidate : LevelsDirCandidates(executable)) {
    std::error_code error;
    // Passing an error_code makes a missing or unreadable candidate count as no folder instead of
    // throwing, so the search goes on.
    if (std::filesystem::is_directory(candidate, error)) return candidate.lexically_normal();
  }
  return {};
}

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code error;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return self;
  return std::filesystem::absolute(argv0 ? argv0 : "", error);
}
