// The save while another copy of the game holds it: a read waits for the lock
// and a read that still fails never costs the progress kept there.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/sqlite_key_value_store.h"
#include "profile/user_profile_utils.h"
#include "profile_test_fixtures.h"
#include "support/saved_progress.h"
#include "support/temp_folder.h"

namespace {
using namespace std::chrono_literals;

class LockedSaveTest : public ::testing::Test {
 protected:
  // The store closes at the end of this scope, so each test starts with the sample progress in the
  // file and no connection to it.
  void SetUp() override {
    SqliteKeyValueStore store(save_);
    UserProfile progress = SampleProgress();
    ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(progress, store));
  }

  // Reads through a new connection, so it shows what the file holds and not what some other store
  // has buffered.
  UserProfile Stored() const {
    SqliteKeyValueStore store(save_);
    return UserProfileUtils::ReadProfileFromDevice(store);
  }

  TempFolder folder_;
  // Built from folder_, which must therefore stay declared before it.
  std::filesystem::path save_ = folder_.path() / "save.db";
};

// Another connection that holds the whole file, as a second copy of the game
// does while it commits.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::filesystem::path& path) {
    sqlite3_open(path.c_str(), &db_);
    // Fails when someone else holds the file, so tests check held() before they rely on the lock.
    held_ = sqlite3_exec(db_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ExclusiveLock() {
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }
  bool held() const { return held_; }

 private:
  sqlite3* db_ = nullptr;
  bool held_ = false;
};

// The lock is held by a child process, which reports through the pipe once it has it. Only then
// does the parent open the store, so opening and reading have to outlast what is left of the
// child's 300 ms.
TEST_F(LockedSaveTest, ReadWaitsForALockThatIsReleasedInTime) {
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    ExclusiveLock lock(save_);
    const char held = lock.held() ? 'y' : 'n';
    if (write(ready[1], &held, 1) != 1) _exit(2);
    std::this_thread::sleep_for(300ms);
    // Leaves without running destructors, so the child does not tear down the fixture it shares
    // with the parent. The system drops the file lock when the process ends.
    _exit(0);
  }
  char held = 0;
  // Blocks until the child has tried to take the lock; without this the parent could read the file
  // before it was locked.
  ASSERT_EQ(read(ready[0], &held, 1), 1);
  close(ready[0]);
  close(ready[1]);
  ASSERT_EQ(held, 'y');

  SqliteKeyValueStore store(save_);
  UserProfile read = UserProfileUtils::ReadProfileFromDevice(store);
  int status = 0;
  waitpid(holder, &status, 0);
  EXPECT_FALSE(read.unreadSave);
  // A read that had to wait but then succeeded does not count as a failure, and the profile may be
  // written back.
  EXPECT_EQ(store.readFailures(), 0);
  ExpectSampleProgress(read);
  EXPECT_TRUE(UserProfileUtils::WriteProfileOnDevice(read, store));
}

TEST_F(LockedSaveTest, ProfileUnreadableBehindALockIsNeverWrittenOverTheSave) {
  UserProfile read;
  {
    // Opened before the lock is taken, with a wait of just 50 ms, so that the read and not the
    // opening runs into the lock.
    SqliteKeyValueStore store(save_, 50ms);
    ExclusiveLock lock(save_);
    ASSERT_TRUE(lock.held());
    LogCapture log;
    read = UserProfileUtils::ReadProfileFromDevice(store);
    EXPECT_TRUE(read.unreadSave);
    EXPECT_GT(store.readFailures(), 0);
    EXPECT_NE(log.All().find("could not be read"), std::string::npos) << log.All();
  }
  // The lock is gone; the unread profile is refused all the same.
  SqliteKeyValueStore store(save_);
  LogCapture log;
  // This store is new and the file is free, so the refusal comes from the unreadSave mark that the
  // profile carries.
  EXPECT_FALSE(UserProfileUtils::WriteProfileOnDevice(read, store));
  EXPECT_NE(log.All().find("not saved"), std::string::npos) << log.All();
  ExpectSampleProgress(Stored());
}

TEST_F(LockedSaveTest, WriteProblemNamesWhatKeepsTheSaveFromKeepingProgress) {
  {
    SqliteKeyValueStore store(save_);
    EXPECT_EQ(store.WriteProblem(), std::nullopt);
  }
  {
    SqliteKeyValueStore store(save_, 50ms);
    ExclusiveLock lock(save_);
    auto problem = store.WriteProblem();
    ASSERT_TRUE(problem);
    EXPECT_NE(problem->find("locked"), std::string::npos) << *problem;
  }
  ExpectSampleProgress(Stored());
  // A page of the file zeroed, as a failing disk leaves it.
  {
    SqliteKeyValueStore store(save_);
    // 200 values of 60 characters are 12000 bytes before keys and overhead, enough to spread the
    // table over several pages.
    for (int i = 0; i < 200; ++i)
      store.SetString("filler " + std::to_string(i), std::string(60, 'x'));
    ASSERT_TRUE(store.Flush());
  }
  const auto size = std::filesystem::file_size(save_);
  // Makes sure that the bytes zeroed below lie inside the file and do not extend it.
  ASSERT_GE(size, 3 * 4096u);
  {
    std::fstream file(save_, std::ios::in | std::ios::out | std::ios::binary);
    // Skips the first 4096 bytes, which hold the SQLite header, so the file still opens as a
    // database and the damage is left for WriteProblem to find.
    file.seekp(4096);
    const std::string zeros(4096, '\0');
    file.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
  }
  SqliteKeyValueStore damaged(save_);
  auto problem = damaged.WriteProblem();
  ASSERT_TRUE(problem);
  EXPECT_NE(problem->find("damaged"), std::string::npos) << *problem;
}

TEST_F(LockedSaveTest, TableWithWrongColumnsIsRefusedWithSqlitesReason) {
  const std::filesystem::path other = folder_.path() / "other.db";
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(other.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE entries (name TEXT, amount)", nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  try {
    SqliteKeyValueStore store(other);
    FAIL() << "opened a save with the wrong columns";
  } catch (const std::runtime_error& error) {
    const std::string what = error.what();
    // "not an error" is SQLite's text for success; it would show up if the message were fetched
    // after the failure had been cleared.
    EXPECT_EQ(what.find("not an error"), std::string::npos) << what;
    EXPECT_NE(what.find("no such column"), std::string::npos) << what;
  }
}

}  // namespace
