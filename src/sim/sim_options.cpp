/*
 * Turns the simulator's arguments into a SimOptions and derives the seed of each play. Parse walks
 * the arguments once and stops at the first fault, which it hands back in `error` instead of
 * throwing; the caller has to look at `help` and `error` before it uses the rest. Seeds depend
 * only on the run's seed, the level and the play number, so splitting a run into shards or workers
 * does not change its plays.
 */
#include "sim/sim_options.h"

#include <set>

#include "app/common/argument_reader.h"
#include "sim/bots.h"

namespace {

// Starts from fresh options, so nothing parsed before the fault reaches the caller.
SimOptions Fail(std::string message) {
  SimOptions o;
  o.error = std::move(message);
  return o;
}

// The SplitMix64 mixing step. Each operation can be undone modulo 2^64, so two different inputs
// never give the same output.
uint64_t SplitMix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

}  // namespace

// Mixing between the two XORs keeps level and play apart: XORed in directly, level 1 play 2 and
// level 2 play 1 would get the same seed. Within one level, different play numbers give different
// seeds. Changing this formula changes the plays that a given --seed stands for.
uint64_t SimOptions::PlaySeed(uint64_t seed, int level, int play) {
  return SplitMix(SplitMix(SplitMix(seed) ^ static_cast<uint64_t>(level)) ^
                  static_cast<uint64_t>(play));
}

// Appends levels in the order written and drops repeats: "1-3,2,8" gives 1, 2, 3, 8. When a later
// part is wrong, `levels` already holds the parts before it.
bool SimOptions::ParseLevels(const std::string& text, std::vector<int>& levels,
                             std::string& error) {
  std::set<int> seen;
  size_t start = 0;
  // Runs once more when `start` equals the size, so the empty part after a trailing comma is
  // examined as well: "1," leads to `start` = 2. After the last part `start` is size + 1, which
  // ends the loop.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const std::string part = text.substr(start, comma - start);
    const size_t dash = part.find('-');
    int from = 0, to = 0;
    // `to = from` is an assignment on purpose: a single number is a range of one, and as it is at
    // least 1 the expression counts as true.
    const bool ok = dash == std::string::npos
                        ? ReadWholeNumber(part, 1, 1000000, from) && (to = from)
                        : ReadWholeNumber(part.substr(0, dash), 1, 1000000, from) &&
                              ReadWholeNumber(part.substr(dash + 1), 1, 1000000, to) && from <= to;
    if (!ok) {
      error = "--levels needs level numbers and ranges such as 1-5,8, not \"" + text + "\"";
      return false;
    }
    for (int level = from; level <= to; ++level)
      if (seen.insert(level).second) levels.push_back(level);
    start = comma + 1;
  }
  return true;
}

SimOptions SimOptions::Parse(const std::vector<std::string>& args) {
  SimOptions o;
  ArgumentReader reader(args);
  while (reader.Next()) {
    const std::string& flag = reader.flag();
    if (reader.IsHelp()) {
      o.help = true;
      return o;
    }
    // File names are accepted only after --merge; before it, a bare word falls through to the
    // unknown argument error. Options may still stand among the files.
    if (o.merge && flag.rfind("-", 0) != 0) {
      o.mergeInputs.emplace_back(flag);
      continue;
    }
    if (flag == "--merge") {
      if (reader.inlineValue())
        return Fail("--merge takes the CSV files after it, not \"=" + reader.value() + "\"");
      o.merge = true;
      continue;
    }
    // A new flag with a value needs an entry here and a branch below. With the entry alone, its
    // value would end up in `levelsDir`, which the last else sets.
    static const std::set<std::string> valued{
        "--levels", "--plays", "--seed",        "--jobs",       "--bot",        "--csv",  "--json",
        "--chart",  "--shard", "--replays-dir", "--levels-dir", "--max-frames", "--think"};
    if (!valued.count(flag)) return Fail(reader.Unknown());
    if (auto twice = reader.Once()) return Fail(*twice);
    if (auto missing = reader.Value()) return Fail(*missing);
    const std::string& value = reader.value();
    if (flag == "--levels") {
      std::string error;
      if (!ParseLevels(value, o.levels, error)) return Fail(error);
    } else if (flag == "--plays") {
      if (!ReadWholeNumber(value, 1, 100000000, o.plays))
        return Fail("--plays needs a number of plays 1 or more, not \"" + value + "\"");
    } else if (flag == "--seed") {
      if (!ReadWholeNumber<uint64_t>(value, 0, UINT64_MAX, o.seed))
        return Fail("--seed needs a whole number 0 or more, not \"" + value + "\"");
    } else if (flag == "--jobs") {
      if (!ReadWholeNumber(value, 1, 1024, o.jobs))
        return Fail("--jobs needs a number of worker processes 1 to 1024, not \"" + value + "\"");
    } else if (flag == "--bot") {
      // The bot is made only to test the name, so a typing error shows before any play starts.
      if (!MakeBot(value)) {
        std::string names;
        for (const std::string& name : BotNames()) names += (names.empty() ? "" : ", ") + name;
        return Fail("there is no bot called \"" + value + "\"; the bots are " + names);
      }
      o.bot = value;
    } else if (flag == "--shard") {
      // N is read first because it is the upper limit for I: "3/4" sets shardCount to 4 and then
      // accepts 3, while "5/4" is refused.
      const size_t slash = value.find('/');
      if (slash == std::string::npos ||
          !ReadWholeNumber(value.substr(slash + 1), 1, 1000000, o.shardCount) ||
          !ReadWholeNumber(value.substr(0, slash), 1, o.shardCount, o.shardIndex))
        return Fail("--shard needs I/N with 1 <= I <= N, not \"" + value + "\"");
    } else if (flag == "--max-frames") {
      if (!ReadWholeNumber(value, 60, 100000000, o.maxFrames))
        return Fail("--max-frames needs a number of frames 60 or more, not \"" + value + "\"");
    } else if (flag == "--think") {
      int tenths = 0;
      // Read as whole tenths: "1.5" gives w = 1, p = 5, so 15 tenths and 1.5 s; "1" gets the part
      // "0". Exactly one digit may follow the dot, so "0.25" and "1." are refused.
      const size_t dot = value.find('.');
      const std::string whole = value.substr(0, dot);
      const std::string part = dot == std::string::npos ? "0" : value.substr(dot + 1);
      int w = 0, p = 0;
      if (!ReadWholeNumber(whole, 0, 60, w) || part.size() != 1 || !ReadWholeNumber(part, 0, 9, p))
        return Fail("--think needs seconds such as 1 or 0.5, not \"" + value + "\"");
      tenths = w * 10 + p;
      o.thinkSeconds = static_cast<float>(tenths) / 10.f;
    } else if (value.empty()) {
      // Guards the path flags below, as an empty path in the options means that the flag was not
      // given.
      return Fail(flag + " needs a file or folder name");
    } else if (flag == "--csv") {
      o.csv = value;
    } else if (flag == "--json") {
      o.json = value;
    } else if (flag == "--chart") {
      o.chart = value;
    } else if (flag == "--replays-dir") {
      o.replays = value;
    } else {
      o.levelsDir = value;
    }
  }
  if (o.merge && o.mergeInputs.empty()) return Fail("--merge needs the CSV files of the shards");
  return o;
}

// The defaults in this text are written out by hand and have to follow the members of SimOptions;
// 54000 frames are its 60 * 60 * 15.
std::string SimOptions::Usage(const std::string& program) {
  return "usage: " + program + " sim [options]\n" + "       " + program +
         " sim --merge [--json F] [--chart F] [--csv F] SHARD.csv...\n" +
         "Plays levels with a bot and reports how hard they are.\n"
         "  --levels LIST      levels to play, e.g. 1-22 or 1-5,8 (default: every level)\n"
         "  --plays N          plays of each level (default 100)\n"
         "  --seed S           seed of the run; each play's seed comes from S, its level and\n"
         "                     its number (default 1)\n"
         "  --jobs J           worker processes (default: one per core)\n"
         "  --bot NAME         greedy (default), random or lookahead\n"
         "  --csv FILE         one line per play\n"
         "  --json FILE        the summary per level\n"
         "  --chart FILE.svg   the difficulty curve: win rate with its interval, and stars\n"
         "  --shard I/N        play only the I-th of N slices of the plays\n"
         "  --merge FILES...   summarize the CSV files of the shards instead of playing\n"
         "  --replays-dir DIR  where the replays of stuck plays go (default .)\n"
         "  --max-frames N     frames after which a play without a result is stuck\n"
         "                     (default 54000, 15 minutes of game time)\n"
         "  --think SECONDS    the bot's time before each move on time levels (default 1)\n"
         "  --levels-dir PATH  play the level files of PATH\n";
}
