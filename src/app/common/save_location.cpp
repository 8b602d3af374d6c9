/*
 * Turns the data folder option into the save's path, creating the folder when one is given.
 */
#include "app/common/save_location.h"

#include <stdexcept>
#include <system_error>

#include "platform/sqlite_key_value_store.h"

std::filesystem::path SaveFile(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return SqliteKeyValueStore::DefaultPath();
  std::error_code error;
  // Missing parents are created too, and a folder that already exists is no error.
  std::filesystem::create_directories(dataDir, error);
  if (error || !std::filesystem::is_directory(dataDir))
    throw std::runtime_error("cannot use the data folder " + dataDir.string() + ": " +
                             (error ? error.message() : "it is not a folder"));
  return dataDir / "save.db";
}
