/*
 * Checks CommandLine::Parse from argument list to outcome, without starting a process: values for
 * a good line, defaults for an empty one, Help, and errors that name the culprit. The lists hold
 * the arguments alone, without the program's name.
 */
#include "app/common/command_line.h"

#include <gtest/gtest.h>

namespace {

using Outcome = CommandLine::Outcome;

// Mixes both spellings, `--level=3` and a value as the next argument, and checks that values with
// spaces stay whole.
TEST(CommandLine, ReadsEveryOption) {
  const CommandLine line =
      CommandLine::Parse({"--seed", "42", "--level=3", "--data-dir", "/tmp/save here", "--size",
                          "1080x1920", "--fullscreen", "--levels-dir", "my levels"});
  // Stops here with the parser's message on a refusal, since the values below matter only for a
  // Run.
  ASSERT_EQ(line.outcome, Outcome::Run) << line.error;
  EXPECT_EQ(line.options.seed, 42u);
  EXPECT_EQ(line.options.level, 3);
  EXPECT_EQ(line.options.dataDir, "/tmp/save here");
  EXPECT_EQ(line.options.width, 1080);
  EXPECT_EQ(line.options.height, 1920);
  EXPECT_TRUE(line.options.fullscreen);
  EXPECT_EQ(line.options.levelsDir, "my levels");
}

TEST(CommandLine, ReadsTheReplayFiles) {
  // Two separate lines, because giving both options together is an error.
  EXPECT_EQ(CommandLine::Parse({"--record", "play.json"}).record, "play.json");
  EXPECT_EQ(CommandLine::Parse({"--replay=play.json"}).replay, "play.json");
}

TEST(CommandLine, DefaultsToAPortraitWindowWithoutALevel) {
  const CommandLine line = CommandLine::Parse(std::vector<std::string>{});
  ASSERT_EQ(line.outcome, Outcome::Run);
  EXPECT_FALSE(line.options.seed.has_value());
  EXPECT_EQ(line.options.level, 0);
  EXPECT_TRUE(line.options.dataDir.empty());
  // Pins only the portrait shape, so the default size itself may change.
  EXPECT_LT(line.options.width, line.options.height);
  EXPECT_FALSE(line.options.fullscreen);
  EXPECT_EQ(line.options.levelsDir, SUGAR_LEVELS_DIR);
}

TEST(CommandLine, HelpWinsOverEverythingElse) {
  EXPECT_EQ(CommandLine::Parse({"--seed", "1", "--help"}).outcome, Outcome::Help);
  // An unknown option is an error by itself; after a help flag it must not be.
  EXPECT_EQ(CommandLine::Parse({"-h", "--bogus"}).outcome, Outcome::Help);
  const std::string usage = CommandLine::Usage("sugar_seeds");
  for (const char* flag : {"--seed", "--level", "--data-dir", "--size", "--fullscreen", "--help"})
    EXPECT_NE(usage.find(flag), std::string::npos) << flag;
}

// `named` is searched for as a substring, so a case can pin just the bad value or a whole phrase.
struct Wrong {
  std::vector<std::string> args;
  std::string named;  // the message names this
};

TEST(CommandLine, RefusesWrongArgumentsNamingThem) {
  // Some cases are well formed but out of range: level 0 is what the options hold when no level is
  // given, the long seed has 23 digits where 64 bits hold at most 20, and "10x10" is a proper size
  // that is still refused.
  const Wrong cases[] = {
      {{"--sead", "1"}, "--sead"},
      {{"play"}, "play"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "-3"}, "-3"},
      {{"--seed", "12abc"}, "12abc"},
      {{"--seed", "99999999999999999999999"}, "99999999999999999999999"},
      {{"--level", "0"}, "--level"},
      {{"--level", "two"}, "two"},
      {{"--size", "1080"}, "1080"},
      {{"--size", "10x10"}, "10x10"},
      {{"--size", "540x"}, "540x"},
      {{"--data-dir="}, "--data-dir"},
      {{"--fullscreen=yes"}, "--fullscreen takes no value"},
      {{"--level", "2", "--level", "3"}, "--level is given twice"},
      {{"--record="}, "--record needs a file"},
      {{"--record", "a.json", "--replay", "b.json"}, "cannot be given together"},
  };
  for (const Wrong& c : cases) {
    const CommandLine line = CommandLine::Parse(c.args);
    // EXPECT rather than ASSERT, so one failing case does not hide those after it.
    EXPECT_EQ(line.outcome, Outcome::Error) << c.named;
    EXPECT_NE(line.error.find(c.named), std::string::npos) << line.error;
  }
  // The test of the game binary expects this same 2 as the exit status for wrong arguments.
  EXPECT_EQ(CommandLine::kUsageStatus, 2);
}

}  // namespace
