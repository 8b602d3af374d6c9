/*
 * Checks how the simulator's command line is read: wrong input must end SimMain with status 2 and
 * one exact line on stderr, while valid level lists and play seeds are tested directly on
 * SimOptions.
 */
#include <gtest/gtest.h>

#include "sim/sim_main.h"
#include "sim/sim_options.h"
#include "support/temp_folder.h"

// Wrong command lines: one clear line each on stderr and exit status 2.
struct BadCommand {
  const char* name;
  std::vector<std::string> args;
  const char* line;
};

class SimBadInput : public ::testing::TestWithParam<BadCommand> {};

TEST_P(SimBadInput, OneLineAndStatusTwo) {
  ::testing::internal::CaptureStderr();
  const int status = SimMain("sugar_seeds_headless", GetParam().args);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(status, 2);
  // The whole output is compared, so an extra line or a missing line end fails as well.
  EXPECT_EQ(err, std::string("sugar_seeds_headless sim: ") + GetParam().line + "\n");
}

// The range 3-1 runs backwards and the shard 3/2 has an index above its count; both are well
// formed but out of range.
INSTANTIATE_TEST_SUITE_P(
    Commands, SimBadInput,
    ::testing::Values(
        BadCommand{"UnknownBot",
                   {"--bot", "clever"},
                   "there is no bot called \"clever\"; the bots are greedy, random, lookahead"},
        BadCommand{
            "NoPlays", {"--plays", "0"}, "--plays needs a number of plays 1 or more, not \"0\""},
        BadCommand{"UnwritableCsv",
                   {"--levels", "1", "--csv", "/nonexistent/folder/plays.csv"},
                   "cannot write the output file /nonexistent/folder/plays.csv"},
        BadCommand{"BadLevelList",
                   {"--levels", "3-1"},
                   "--levels needs level numbers and ranges such as 1-5,8, not \"3-1\""},
        BadCommand{
            "BadShard", {"--shard", "3/2"}, "--shard needs I/N with 1 <= I <= N, not \"3/2\""},
        BadCommand{"UnknownOption", {"--fast"}, "unknown option --fast"},
        BadCommand{"MergeWithoutFiles", {"--merge"}, "--merge needs the CSV files of the shards"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimBadInput, ALevelOutsideTheLevelsIsNamed) {
  TempFolder folder;
  folder.Put("001.json", "{}");
  folder.Put("002.json", "{}");
  ::testing::internal::CaptureStderr();
  // Only levels 1 and 2 exist, so of the range 1-4 the first missing level, 3, is the one named.
  const int status =
      SimMain("sugar_seeds_headless", {"--levels-dir", folder.path().string(), "--levels", "1-4"});
  EXPECT_EQ(status, 2);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "sugar_seeds_headless sim: there is no level 3; the levels are 1 to 2\n");
}

TEST(SimOptions, LevelListsTakeRangesAndSingleLevels) {
  std::vector<int> levels;
  std::string error;
  ASSERT_TRUE(SimOptions::ParseLevels("1-3,7,5-6,2", levels, error)) << error;
  // The order of the list is kept, with 7 before 5 and 6, and the final 2 is dropped because 1-3
  // already contains it.
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 7, 5, 6}));
}

TEST(SimOptions, PlaySeedsDifferByLevelAndPlayAndFollowTheRunSeed) {
  EXPECT_EQ(SimOptions::PlaySeed(1, 2, 3), SimOptions::PlaySeed(1, 2, 3));
  // Exchanging the last two arguments must change the seed, which a plain sum of the three would
  // not do.
  EXPECT_NE(SimOptions::PlaySeed(1, 2, 3), SimOptions::PlaySeed(1, 3, 2));
  EXPECT_NE(SimOptions::PlaySeed(1, 2, 3), SimOptions::PlaySeed(1, 2, 4));
  EXPECT_NE(SimOptions::PlaySeed(1, 2, 3), SimOptions::PlaySeed(2, 2, 3));
}
