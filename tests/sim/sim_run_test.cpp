/*
 * Checks that a simulated run can be repeated, split and stored without changing its results.
 * RunOf makes the options, and Csv takes them through SimTasks, RunTasks and WriteCsv, so whole
 * runs are compared as text. The shard test stops at the task list, the bot test runs one task per
 * bot, and the last two tests feed text back through ReadCsv.
 */
#include "sim/sim_run.h"

#include <gtest/gtest.h>

#include <sstream>

#include "sim/bots.h"
#include "sim/level_summary.h"
#include "sim/sim_levels.h"
#include "support/temp_folder.h"

namespace {

// The shard test repeats this seed, 42, when it works out PlaySeed, so the two must change
// together.
SimOptions RunOf(int plays, const std::string& bot = "greedy") {
  SimOptions options;
  options.plays = plays;
  options.seed = 42;
  options.bot = bot;
  return options;
}

std::string Csv(const SimOptions& options, int jobs) {
  const std::vector<LevelProfile> levels = SmallLevels();
  std::ostringstream out;
  WriteCsv(out, RunTasks(SimTasks(options, {1}), options, levels, jobs, [](size_t) {}));
  return out.str();
}

}  // namespace

// The same seed gives the same CSV, whether the plays run here or in forked
// workers; another seed gives other plays.
TEST(SimRun, SameSeedSameCsvWithAnyNumberOfWorkers) {
  const SimOptions options = RunOf(3);
  const std::string once = Csv(options, 1);
  EXPECT_EQ(Csv(options, 1), once);
  EXPECT_EQ(Csv(options, 2), once);
  SimOptions other = options;
  other.seed = 43;
  EXPECT_NE(Csv(other, 1), once);
}

// The shards of a run are its plays, each exactly once.
TEST(SimRun, ShardsTogetherMakeTheWholeRun) {
  SimOptions options = RunOf(5);
  const std::vector<int> levels{1, 2, 3};
  const std::vector<SimTask> whole = SimTasks(options, levels);
  // Three levels times five plays.
  ASSERT_EQ(whole.size(), 15u);
  std::vector<std::pair<int, int>> seen;
  options.shardCount = 4;
  // Shard numbers start at 1. Fifteen tasks do not divide evenly by 4, so shards of unequal size
  // are covered too.
  for (options.shardIndex = 1; options.shardIndex <= 4; ++options.shardIndex)
    for (const SimTask& t : SimTasks(options, levels)) {
      seen.emplace_back(t.level, t.play);
      EXPECT_EQ(t.seed, SimOptions::PlaySeed(42, t.level, t.play));
    }
  std::sort(seen.begin(), seen.end());
  std::vector<std::pair<int, int>> expected;
  // This list is not sorted, so the test also needs SimTasks to list plays by level and then by
  // play.
  for (const SimTask& t : whole) expected.emplace_back(t.level, t.play);
  EXPECT_EQ(seen, expected);
}

TEST(SimRun, EveryBotEndsItsPlays) {
  for (const std::string& bot : BotNames()) {
    SCOPED_TRACE(bot);
    const std::vector<LevelProfile> levels = SmallLevels();
    const SimOptions options = RunOf(1, bot);
    const PlayRecord r = RunTask(SimTasks(options, {1}).front(), options, levels);
    EXPECT_NE(r.result, "stuck");
    EXPECT_GT(r.drags, 0);
    EXPECT_EQ(r.used, 6) << "a score level that is not won early plays all its moves";
  }
}

// A CSV read back is the CSV written, so merged shards summarize like one run.
TEST(SimRun, CsvReadsBackAsWritten) {
  const std::string csv = Csv(RunOf(2), 1);
  std::istringstream in(csv);
  std::ostringstream again;
  WriteCsv(again, ReadCsv(in, "run.csv"));
  EXPECT_EQ(again.str(), csv);
}

TEST(SimRun, ABrokenCsvLineIsNamed) {
  std::istringstream in(std::string(PlayRecord::Header()) + "\n1,0,5,greedy,win,3\n");
  try {
    ReadCsv(in, "shard.csv");
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "shard.csv:2: it has 6 fields, not 15");
  }
}
