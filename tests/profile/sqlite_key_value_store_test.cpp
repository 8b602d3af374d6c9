/*
 * Checks the SQLite-backed store against real files in a temporary folder, and the choice of the
 * default save path. Changes are buffered in the store and reach the file on Flush, so most tests
 * flush, then open a second store on the same path to see what was really kept. The path tests set
 * environment variables through ScopedEnvironment, which puts the old values back.
 */
#include "platform/sqlite_key_value_store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "profile_test_fixtures.h"

namespace fs = std::filesystem;

namespace {
using Value = KeyValueStore::Value;

// A fresh folder per test, removed afterwards.
class TempFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "sugar-seeds-test-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so folder_ is taken from pattern only after
    // the call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
};

class SqliteStoreTest : public TempFolderTest {
 protected:
  fs::path Database() const { return folder_ / "save.db"; }
};

TEST_F(SqliteStoreTest, FlushedEntriesSurviveReopeningUnflushedOnesDoNot) {
  {
    SqliteKeyValueStore store(Database());
    store.SetInt("Profile_current_level", 12);
    store.SetString("Profile_name", "Ann");
    ASSERT_TRUE(store.Flush());
    store.SetString("Profile_name", "Bob");
    store.SetInt("Mute", 1);
    // Reads see the buffered change at once, although the file still holds "Ann".
    EXPECT_EQ(store.GetString("Profile_name"), "Bob");
  }
  SqliteKeyValueStore reopened(Database());
  EXPECT_EQ(reopened.Get("Profile_current_level"), Value(int64_t{12}));
  EXPECT_EQ(reopened.Get("Profile_name"), Value(std::string("Ann")));
  EXPECT_FALSE(reopened.HasKey("Mute"));
}

TEST_F(SqliteStoreTest, KeepsEachEntrysTypeAndExactText) {
  // The quotes and SQL in a key and a value must be kept as plain text. The text with a zero byte
  // is given its length of 3, since a plain literal would end after "a".
  const std::pair<std::string, Value> entries[] = {
      {"digits as text", std::string("123")},
      {"integer", int64_t{123}},
      {"smallest", std::numeric_limits<int64_t>::min()},
      {"largest", std::numeric_limits<int64_t>::max()},
      {"empty text", std::string()},
      {"it's'); DROP TABLE entries; --", std::string("x'); DELETE FROM entries; --")},
      {"embedded zero", std::string("a\0b", 3)},
      {"unicode", std::string("Zo\xC3\xAB \xF0\x9F\x8D\xAC")},
  };
  {
    SqliteKeyValueStore store(Database());
    for (const auto& [key, value] : entries) {
      if (const auto* number = std::get_if<int64_t>(&value))
        store.SetInt(key, *number);
      else
        store.SetString(key, std::get<std::string>(value));
    }
    ASSERT_TRUE(store.Flush());
  }
  SqliteKeyValueStore reopened(Database());
  for (const auto& [key, value] : entries) EXPECT_EQ(reopened.Get(key), value) << key;
  // Text made of digits is not turned into a number, so GetInt falls back to the default it was
  // given.
  EXPECT_EQ(reopened.GetInt("digits as text", -1), -1);
}

TEST_F(SqliteStoreTest, DeleteAllAndDeleteKeyReachTheFile) {
  {
    SqliteKeyValueStore store(Database());
    store.SetInt("FirstPass", 1);
    store.SetInt("Rated", 1);
    store.SetString("Profile_name", "Ann");
    ASSERT_TRUE(store.Flush());
    // The order within one batch counts: entries set after DeleteAll must survive it, while
    // FirstPass, not set again, must be gone.
    store.DeleteAll();
    store.SetString("Profile_name", "");
    store.SetInt("Rated", 0);
    ASSERT_TRUE(store.Flush());
    // Deletes an entry that is already in the file, in a batch of its own.
    store.DeleteKey("Rated");
    ASSERT_TRUE(store.Flush());
  }
  SqliteKeyValueStore reopened(Database());
  EXPECT_FALSE(reopened.HasKey("FirstPass"));
  EXPECT_FALSE(reopened.HasKey("Rated"));
  // Empty text is a stored entry, not a missing one.
  EXPECT_EQ(reopened.Get("Profile_name"), Value(std::string()));
}

TEST_F(SqliteStoreTest, RefusedFlushLeavesNothingBehindAndStaysBuffered) {
  SqliteKeyValueStore store(Database());
  store.SetInt("kept", 1);
  ASSERT_TRUE(store.Flush());
  {
    // Another program on the same file refuses one key of the batch.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Database().c_str(), &db), SQLITE_OK);
    // The trigger is saved in the database file, so it also acts on the store's own connection.
    // ABORT undoes just the refused statement and leaves the transaction open; the rest of the
    // batch has to be rolled back separately.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'm' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  // The batch deletes "kept" and adds three keys. When "m" is refused, the deletion and "a" must
  // be undone with it.
  store.DeleteAll();
  store.SetInt("a", 1);
  store.SetInt("m", 2);
  store.SetInt("z", 3);
  LogCapture log;
  EXPECT_FALSE(store.Flush());
  EXPECT_NE(log.All().find(Database().string()), std::string::npos) << log.All();
  EXPECT_NE(log.All().find("refused"), std::string::npos) << log.All();
  // The failed batch stays in memory, so the running game still sees its own changes.
  EXPECT_EQ(store.GetInt("z"), 3);

  // A second store reads the file itself: the old entry is there and nothing of the batch is.
  SqliteKeyValueStore other(Database());
  EXPECT_EQ(other.GetInt("kept"), 1);
  EXPECT_FALSE(other.HasKey("a"));
}

TEST(SqliteMemoryStoreTest, MemoryDatabaseWorksAsAStore) {
  SqliteKeyValueStore store(":memory:");
  store.SetString("Profile_score", "1:5400");
  ASSERT_TRUE(store.Flush());
  EXPECT_EQ(store.GetString("Profile_score"), "1:5400");
  // Each ":memory:" connection has a database of its own, so the second store does not see the
  // first one's entry.
  EXPECT_EQ(SqliteKeyValueStore(":memory:").GetString("Profile_score", "none"), "none");
}

TEST_F(SqliteStoreTest, OpeningFailureNamesThePath) {
  // SQLite creates a missing file but not a missing folder, so opening must fail.
  fs::path unreachable = folder_ / "missing" / "save.db";
  try {
    SqliteKeyValueStore store(unreachable);
    FAIL() << "opened " << unreachable;
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(unreachable.string()), std::string::npos)
        << error.what();
  }
}

// Sets environment variables for one case and puts the old values back.
class ScopedEnvironment {
 public:
  void Set(const char* name, const char* value) {
    // The old value is copied before the change, because the pointer from getenv may not outlive
    // setenv. A variable that was not set is noted as nullopt, so that it can be removed again.
    if (const char* old = std::getenv(name))
      saved_.emplace_back(name, std::string(old));
    else
      saved_.emplace_back(name, std::nullopt);
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnvironment() {
    // Undone from last to first, so a name set twice ends at its original value: with A changed to
    // B and then C, the list holds A, B and is put back as B, then A.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second)
        setenv(it->first.c_str(), it->second->c_str(), 1);
      else
        unsetenv(it->first.c_str());
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(TempFolderTest, DefaultPathFollowsTheDataHomeAndCreatesItsFolders) {
  const std::string xdg = (folder_ / "xdg" / "data").string();
  const std::string home = (folder_ / "home").string();
  struct Case {
    const char* what;
    std::optional<std::string> dataHome;
    fs::path expected;
  };
  // Only an absolute data home is used; unset, empty and relative ones all fall back to
  // .local/share under HOME.
  const Case cases[] = {
      {"data home set", xdg, fs::path(xdg) / "sugar-seeds" / "save.db"},
      {"data home unset", std::nullopt, fs::path(home) / ".local/share/sugar-seeds/save.db"},
      {"data home empty", std::string(), fs::path(home) / ".local/share/sugar-seeds/save.db"},
      {"data home relative", std::string("rel/data"),
       fs::path(home) / ".local/share/sugar-seeds/save.db"},
  };
  for (const Case& c : cases) {
    // Removes what the case before created, so the folder check below shows that this call made
    // it.
    fs::remove_all(folder_ / "xdg");
    fs::remove_all(home);
    ScopedEnvironment environment;
    environment.Set("HOME", home.c_str());
    environment.Set("XDG_DATA_HOME", c.dataHome ? c.dataHome->c_str() : nullptr);
    fs::path path = SqliteKeyValueStore::DefaultPath();
    EXPECT_EQ(path, c.expected) << c.what;
    EXPECT_TRUE(fs::is_directory(path.parent_path())) << c.what;
  }
  // The relative data home must not have left a folder in the working directory either.
  EXPECT_FALSE(fs::exists("rel"));
}

TEST_F(TempFolderTest, DefaultPathFailureNamesTheFolder) {
  // A plain file stands where the data home should be, so no folder can be made under it. The
  // message must name the folder that could not be created, not just its parent.
  const fs::path blocker = folder_ / "data";
  { std::ofstream(blocker) << "not a folder"; }
  ScopedEnvironment environment;
  environment.Set("XDG_DATA_HOME", blocker.c_str());
  try {
    SqliteKeyValueStore::DefaultPath();
    FAIL() << "made a save folder inside a file";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find((blocker / "sugar-seeds").string()), std::string::npos)
        << error.what();
  }
}
}  // namespace
