#pragma once

#include <filesystem>
#include <vector>

// Where the game looks for its level files when no --levels-dir is given, in
// order: "levels" beside the executable, the install's data folder relative to
// the executable ("../share/sugar-seeds/levels"), the data folder it was built
// to be installed in, and the checkout it was built from.
std::vector<std::filesystem::path> LevelsDirCandidates(const std::filesystem::path& executable);
// The first candidate that is a folder; empty when none is.
std::filesystem::path FindLevelsDir(const std::filesystem::path& executable);
// The running program's own file (from /proc/self/exe), else `argv0`.
std::filesystem::path ExecutablePath(const char* argv0);
