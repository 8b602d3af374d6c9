// The game finds its levels beside itself, then in the install's data folder
// relative to itself, wherever the prefix was moved.
#include "app/common/levels_location.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(LevelsLocation, BesideTheProgramFirstThenTheInstallsDataFolder) {
  TempFolder prefix;
  const fs::path program = prefix.path() / "bin" / "sugar_seeds";
  const fs::path installed = prefix.path() / "share" / "sugar-seeds" / "levels";
  fs::create_directories(program.parent_path());
  fs::create_directories(installed);
  EXPECT_EQ(FindLevelsDir(program), installed.lexically_normal());
  fs::create_directories(program.parent_path() / "levels");
  EXPECT_EQ(FindLevelsDir(program), (program.parent_path() / "levels").lexically_normal());
}

TEST(LevelsLocation, ABuildTreeFallsBackToItsCheckout) {
  TempFolder nowhere;
  const auto candidates = LevelsDirCandidates(nowhere.path() / "sugar_seeds");
  ASSERT_EQ(candidates.size(), 4u);
  EXPECT_EQ(candidates.back(), fs::path(SUGAR_LEVELS_DIR));
  EXPECT_EQ(FindLevelsDir(nowhere.path() / "sugar_seeds"),
            fs::path(SUGAR_LEVELS_DIR).lexically_normal());
}

}  // namespace
