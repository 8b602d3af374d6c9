// A save the game cannot write is refused at start, in one line and with
// status 1, before anything is played, and what it held is still there. The
// tests run as root, whom no file refuses, so the game runs as the user
// "nobody" for a read-only save and under a file size limit for a full disk.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "platform/sqlite_key_value_store.h"
#include "profile/user_profile_utils.h"
#include "support/saved_progress.h"
#include "support/temp_folder.h"

namespace {

constexpr uid_t kNobody = 65534;
// Room for the game's own line of output, not for one page of the save.
constexpr rlim_t kFullDisk = 1024;

struct Refusal {
  const char* name;
  ChildLimits limits;
  bool progressSaved;   // the save holds a player's progress before the start
  bool folderWritable;  // the player may create files in the save's folder
  bool saveWritable;    // the player may write the save itself
  std::string says;     // the one line of output contains this
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
  *out << refusal.name;
}

class SaveRefusal : public ::testing::TestWithParam<Refusal> {
 protected:
  void SetUp() override {
    // The player's folder, reachable by "nobody" through the test's own.
    ASSERT_EQ(chmod(folder_.path().c_str(), 0755), 0);
    std::filesystem::create_directories(dataDir_);
    const Refusal& refusal = GetParam();
    if (refusal.progressSaved) {
      SqliteKeyValueStore store(save_);
      UserProfile progress = SampleProgress();
      ASSERT_TRUE(UserProfileUtils::WriteProfileOnDevice(progress, store));
    }
    // Owned by the player the game runs as; root's files when it runs as root.
    const uid_t owner = refusal.limits.user.value_or(0);
    ASSERT_EQ(chown(dataDir_.c_str(), refusal.folderWritable ? owner : 0, 0), 0);
    if (refusal.progressSaved) {
      ASSERT_EQ(chown(save_.c_str(), owner, 0), 0);
      ASSERT_EQ(chmod(save_.c_str(), refusal.saveWritable ? 0644 : 0444), 0);
    }
  }

  // Starts the game on the save, without a display, and returns its output.
  std::string Start(std::optional<int>& status) const {
    const std::string log = (folder_.path() / "out.log").string();
    {
      ChildProcess game({SUGAR_GAME_BINARY, "--data-dir", dataDir_.string()},
                        {{"DISPLAY", ""},
                         {"WAYLAND_DISPLAY", ""},
                         {"SDL_VIDEODRIVER", ""},
                         {"SDL_AUDIODRIVER", "dummy"},
                         {"ASAN_OPTIONS", "detect_leaks=0"}},
                        log, GetParam().limits);
      status = game.Wait(std::chrono::seconds(60));
    }
    std::ifstream in(log);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  TempFolder folder_;
  std::filesystem::path dataDir_ = folder_.path() / "save";
  std::filesystem::path save_ = dataDir_ / "save.db";
};

TEST_P(SaveRefusal, EndsTheStartInOneLineAndKeepsWhatWasSaved) {
  const Refusal& refusal = GetParam();
  std::optional<int> status;
  const std::string output = Start(status);
  EXPECT_EQ(status, 1) << output;
  EXPECT_EQ(output.rfind("sugar_seeds: ", 0), 0u) << output;
  EXPECT_NE(output.find(refusal.says), std::string::npos) << output;
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 1) << output;

  // As root and without limits again: the save is as it was, and the next start may use it.
  if (refusal.progressSaved) {
    SqliteKeyValueStore store(save_);
    EXPECT_EQ(store.WriteProblem(), std::nullopt);
    ExpectSampleProgress(UserProfileUtils::ReadProfileFromDevice(store));
  } else if (std::filesystem::exists(save_)) {
    SqliteKeyValueStore store(save_);
    EXPECT_EQ(store.WriteProblem(), std::nullopt) << "a refused start left a broken save";
  }
}

INSTANTIATE_TEST_SUITE_P(
    ReadOnlyAndFull, SaveRefusal,
    ::testing::Values(
        Refusal{"ReadOnlySave", {kNobody, {}}, true, true, false, "the file is read-only"},
        Refusal{"ReadOnlyFolderWithoutSave",
                {kNobody, {}},
                false,
                false,
                true,
                "Cannot open the save database"},
        Refusal{"FullDiskUnderASave",
                {{}, kFullDisk},
                true,
                true,
                true,
                "cannot keep progress in the save"},
        Refusal{"FullDiskWithoutSave",
                {{}, kFullDisk},
                false,
                true,
                true,
                "Cannot open the save database"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
