#pragma once

#include <filesystem>

// Where the player's save lives: `dataDir`/save.db when a data folder is
// given, else the user's data directory. Creates the folder when missing;
// throws std::runtime_error naming the folder when it cannot.
std::filesystem::path SaveFile(const std::filesystem::path& dataDir);
