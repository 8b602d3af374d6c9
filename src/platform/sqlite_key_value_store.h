#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

// The desktop save: a KeyValueStore kept in an SQLite database file. Each
// flush is one transaction, so a crash leaves either all of it or none.
class SqliteKeyValueStore : public KeyValueStore {
 public:
  // How long a read or a write waits for another connection's lock (a second
  // copy of the game saving) before it fails.
  static constexpr std::chrono::milliseconds kBusyTimeout{3000};

  // Opens (or creates) the database at `path`; ":memory:" keeps it in memory.
  // Throws std::runtime_error naming the path when it cannot be opened.
  explicit SqliteKeyValueStore(const std::filesystem::path& path,
                               std::chrono::milliseconds busyTimeout = kBusyTimeout);
  ~SqliteKeyValueStore() override;
  SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
  SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

  // The player's save file, $XDG_DATA_HOME/sugar-seeds/save.db or else
  // ~/.local/share/sugar-seeds/save.db; creates the folders when missing.
  // Throws std::runtime_error naming the folder when it cannot.
  static std::filesystem::path DefaultPath();

  // Why the save cannot keep progress (read-only, damaged, no room, locked),
  // found by checking every page and committing a write that changes no entry;
  // empty when it can.
  std::optional<std::string> WriteProblem();
  // The file's path, quoted, for messages.
  std::string path() const { return "\"" + path_ + "\""; }

 protected:
  std::optional<Value> ReadStored(const std::string& key) const override;
  bool WriteStored(const Batch& batch) override;

 private:
  bool Run(sqlite3_stmt* statement, const char* what);
  void Close();

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  sqlite3_stmt* eraseAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};
