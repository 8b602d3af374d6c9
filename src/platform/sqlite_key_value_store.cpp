/*
 * Stores keys and values in one SQLite table, through statements the constructor prepares once and
 * Close finalizes. Reads step select_ directly, while WriteStored applies a whole batch in one
 * transaction, with Run stepping each statement. ReadStored and Run leave their statement reset
 * and unbound, ready for the next call to bind. WriteProblem checks with SQL of its own whether
 * the file can take a save, and DefaultPath picks and creates the folder for it.
 */
#include "platform/sqlite_key_value_store.h"

#include <sqlite3.h>

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/log.h"

namespace {
// The value column has no declared type, so SQLite keeps each value's own
// storage class: integers stay integers and the text "123" stays text.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)";

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// The statement, or nullptr with the reason in `error` (read at once: a later
// call that succeeds replaces SQLite's message with "not an error").
sqlite3_stmt* Prepare(sqlite3* db, const char* sql, std::string& error) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) return statement;
  // Only the first failure is kept, so the constructor can prepare all its statements in a row and
  // check once.
  if (error.empty()) error = sqlite3_errmsg(db);
  return nullptr;
}

void BindKey(sqlite3_stmt* statement, const std::string& key) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the binding does not depend on `key` staying
  // alive.
  sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// A non-empty environment path, ignoring relative ones as the XDG rules ask.
std::optional<std::filesystem::path> AbsoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}
}  // namespace

SqliteKeyValueStore::SqliteKeyValueStore(const std::filesystem::path& path,
                                         std::chrono::milliseconds busyTimeout)
    : path_(path.string()) {
  // The destructor does not run when the constructor throws, so whatever is already open is closed
  // here. Taking the reason as a string copies SQLite's message before Close frees the connection
  // that holds it.
  auto fail = [this](const std::string& reason) {
    std::string message = "Cannot open the save database " + Quoted(path_) + ": " + reason;
    Close();
    throw std::runtime_error(message);
  };
  // A failed open usually still gives a handle, which carries the message and has to be closed; it
  // is null when SQLite could not allocate one.
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK)
    fail(db_ ? sqlite3_errmsg(db_) : "out of memory");
  // Set before the first SQL runs, so creating the table also waits for a lock held elsewhere.
  sqlite3_busy_timeout(db_, static_cast<int>(busyTimeout.count()));
  // The table has to exist before the statements below, as preparing one against a missing table
  // fails.
  if (sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK)
    fail(sqlite3_errmsg(db_));
  std::string error;
  select_ = Prepare(db_, "SELECT value FROM entries WHERE key = ?1", error);
  upsert_ = Prepare(db_,
                    "INSERT INTO entries (key, value) VALUES (?1, ?2) "
                    "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                    error);
  erase_ = Prepare(db_, "DELETE FROM entries WHERE key = ?1", error);
  eraseAll_ = Prepare(db_, "DELETE FROM entries", error);
  // IMMEDIATE takes the write lock at once, so a database busy elsewhere refuses the batch before
  // any entry is touched.
  begin_ = Prepare(db_, "BEGIN IMMEDIATE", error);
  commit_ = Prepare(db_, "COMMIT", error);
  rollback_ = Prepare(db_, "ROLLBACK", error);
  if (!error.empty()) fail(error);
}

SqliteKeyValueStore::~SqliteKeyValueStore() {
  Close();
}

void SqliteKeyValueStore::Close() {
  // Statements go first, because sqlite3_close refuses a connection that still has any. SQLite
  // accepts null in both calls, so a statement that Prepare could not make does no harm here.
  for (sqlite3_stmt** statement :
       {&select_, &upsert_, &erase_, &eraseAll_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close(db_);
  db_ = nullptr;
}

std::optional<KeyValueStore::Value> SqliteKeyValueStore::ReadStored(const std::string& key) const {
  sqlite3_reset(select_);
  BindKey(select_, key);
  std::optional<Value> value;
  int step = sqlite3_step(select_);
  if (step == SQLITE_ROW) {
    if (sqlite3_column_type(select_, 0) == SQLITE_INTEGER) {
      value = static_cast<int64_t>(sqlite3_column_int64(select_, 0));
    } else {
      // Text, or something another program put there: hand it on as text
      // rather than hide it, so that nothing stored is silently dropped.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
      // The size is asked for after the text, since converting a value to text can change its byte
      // count. Passing it keeps zero bytes inside the value.
      value = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select_, 0)));
    }
  } else if (step != SQLITE_DONE) {
    // Not a missing entry: whoever reads must not take the fallback for the truth.
    NoteReadFailure();
    Log::Error("Cannot read " + Quoted(key) + " from the save database " + Quoted(path_) + ": " +
               sqlite3_errmsg(db_));
  }
  // A statement stopped on a row holds its read lock until it is reset.
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return value;
}

// Expects the values to be bound already and no rows to come back: anything but SQLITE_DONE counts
// as a failure. The error is logged before the reset, while the connection still holds its
// message.
bool SqliteKeyValueStore::Run(sqlite3_stmt* statement, const char* what) {
  bool done = sqlite3_step(statement) == SQLITE_DONE;
  if (!done)
    Log::Error(std::string("Cannot ") + what + " in the save database " + Quoted(path_) + ": " +
               sqlite3_errmsg(db_));
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return done;
}

bool SqliteKeyValueStore::WriteStored(const Batch& batch) {
  if (!Run(begin_, "start a transaction")) return false;
  // The wipe runs before the changes, so entries written in the same batch survive it: deleteAll
  // together with a = 1 leaves just a.
  bool ok = !batch.deleteAll || Run(eraseAll_, "delete all entries");
  for (auto it = batch.changes.begin(); ok && it != batch.changes.end(); ++it) {
    const auto& [key, change] = *it;
    // A change without a value means the key is to be deleted.
    sqlite3_stmt* statement = change ? upsert_ : erase_;
    BindKey(statement, key);
    if (change) {
      if (const auto* number = std::get_if<int64_t>(&*change)) {
        sqlite3_bind_int64(statement, 2, *number);
      } else {
        const std::string& text = std::get<std::string>(*change);
        sqlite3_bind_text(statement, 2, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
      }
    }
    ok = Run(statement, change ? "write an entry" : "delete an entry");
  }
  // A commit can fail and leave the transaction open, so it falls through to the rollback just as
  // a failed entry does.
  if (ok && Run(commit_, "commit")) return true;
  // Nothing of a refused batch may stay behind (some errors roll back by themselves).
  if (!sqlite3_get_autocommit(db_)) Run(rollback_, "roll back");
  return false;
}

// Gives the first reason found why saving would fail, or nothing. The test write comes last, after
// the file has proved writable and undamaged.
std::optional<std::string> SqliteKeyValueStore::WriteProblem() {
  if (sqlite3_db_readonly(db_, "main") == 1) return "the file is read-only";
  std::string damage;
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
    return sqlite3_errmsg(db_);
  // quick_check answers with the single row "ok" or with a row for each problem, of which the
  // first is kept. A step that fails ends the loop with its own error instead.
  for (int step; (step = sqlite3_step(check)) != SQLITE_DONE;) {
    if (step != SQLITE_ROW) {
      damage = sqlite3_errmsg(db_);
      break;
    }
    const auto* line = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (line && std::string(line) != "ok") damage = damage.empty() ? line : damage;
  }
  sqlite3_finalize(check);
  if (!damage.empty()) return "the file is damaged: " + damage;
  // An entry written and removed in one transaction dirties a page, so the
  // commit needs the journal and the disk as a real save does.
  char* message = nullptr;
  std::string refused;
  const char* sql =
      "BEGIN IMMEDIATE; INSERT INTO entries (key, value) VALUES ('SaveWriteCheck', 1) "
      "ON CONFLICT (key) DO NOTHING; DELETE FROM entries WHERE key = 'SaveWriteCheck'; COMMIT";
  // sqlite3_exec stops at the first statement that fails, so the transaction may still be open and
  // would make the next BEGIN fail. The reason is copied before ROLLBACK replaces the connection's
  // message.
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    refused = message ? message : sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_free(message);
  if (!refused.empty()) return "a test write failed: " + refused;
  return std::nullopt;
}

// XDG_DATA_HOME wins over HOME, and a relative path counts as unset: with XDG_DATA_HOME=data and
// HOME=/home/me the folder is made under /home/me/.local/share.
std::filesystem::path SqliteKeyValueStore::DefaultPath() {
  std::filesystem::path dataHome;
  if (auto xdg = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
    dataHome = *xdg;
  } else if (auto home = AbsoluteFromEnvironment("HOME")) {
    dataHome = *home / ".local" / "share";
  } else {
    throw std::runtime_error(
        "Cannot find the save folder: neither XDG_DATA_HOME nor HOME is an absolute path");
  }
  std::filesystem::path folder = dataHome / "sugar-seeds";
  std::error_code error;
  // A folder that already exists is no error, so this can run at every start.
  std::filesystem::create_directories(folder, error);
  if (error || !std::filesystem::is_directory(folder))
    throw std::runtime_error("Cannot create the save folder " + Quoted(folder.string()) + ": " +
                             (error ? error.message() : "a file is in the way"));
  return folder / "save.db";
}
