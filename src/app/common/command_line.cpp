/*
 * Turns the argument list into a CommandLine in one pass from left to right. Each flag is checked
 * for being known, then for being repeated, then for its value, and the first mistake ends the
 * pass with an error. The program name is dropped by the argc overload, so the main loop sees only
 * real arguments.
 */
#include "app/common/command_line.h"

#include <limits>

#include "app/common/argument_reader.h"

namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

bool ReadSize(std::string_view text, int& width, int& height) {
  // "540x960" splits into 540 and 960. In "540x960x2" the second part is "960x2", which is no
  // whole number and is refused.
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  return ReadWholeNumber(text.substr(0, x), kMinSide, kMaxSide, width) &&
         ReadWholeNumber(text.substr(x + 1), kMinSide, kMaxSide, height);
}

// Starts from a new CommandLine, so options read before the mistake are dropped.
CommandLine Fail(std::string message) {
  CommandLine line;
  line.outcome = CommandLine::Outcome::Error;
  line.error = std::move(message);
  return line;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine line;
  GameOptions& o = line.options;
  ArgumentReader reader(args);
  while (reader.Next()) {
    const std::string& flag = reader.flag();
    if (reader.IsHelp()) {
      // Help wins over whatever follows it, but a mistake before it has already been returned as
      // an error.
      line.outcome = Outcome::Help;
      return line;
    }
    const bool takesValue = flag == "--seed" || flag == "--level" || flag == "--data-dir" ||
                            flag == "--levels-dir" || flag == "--size" || flag == "--record" ||
                            flag == "--replay";
    if (!takesValue && flag != "--fullscreen") return Fail(reader.Unknown());
    if (auto twice = reader.Once()) return Fail(*twice);
    if (!takesValue) {
      // Without this check "--fullscreen=no" would turn full screen on.
      if (reader.inlineValue()) return Fail(flag + " takes no value");
      o.fullscreen = true;
      continue;
    }
    if (auto missing = reader.Value()) return Fail(*missing);
    const std::string& value = reader.value();
    if (flag == "--seed") {
      uint64_t seed = 0;
      // The whole unsigned 64-bit range is allowed; one more than its maximum overflows the parse
      // and is refused.
      if (!ReadWholeNumber<uint64_t>(value, 0, std::numeric_limits<uint64_t>::max(), seed))
        return Fail("--seed needs a whole number 0 or more, not \"" + value + "\"");
      o.seed = seed;
    } else if (flag == "--level") {
      if (!ReadWholeNumber(value, 1, 1000000, o.level))
        return Fail("--level needs a level number 1 or more, not \"" + value + "\"");
    } else if (flag == "--record" || flag == "--replay") {
      // "--record=" does carry a value, an empty one, so it passes reader.Value() and has to be
      // caught here.
      if (value.empty()) return Fail(flag + " needs a file");
      (flag == "--record" ? line.record : line.replay) = value;
      // Tested after either flag is stored, so the pair is refused in both orders.
      if (!line.record.empty() && !line.replay.empty())
        return Fail("--record and --replay cannot be given together");
    } else if (flag == "--data-dir" || flag == "--levels-dir") {
      if (value.empty()) return Fail(flag + " needs a folder");
      (flag == "--data-dir" ? o.dataDir : o.levelsDir) = value;
      // Once true it stays true when a later --data-dir comes through the same branch.
      line.levelsDirGiven = line.levelsDirGiven || flag == "--levels-dir";
    } else if (!ReadSize(value, o.width, o.height)) {
      return Fail("--size needs WIDTHxHEIGHT in pixels, each " + std::to_string(kMinSide) + " to " +
                  std::to_string(kMaxSide) + ", not \"" + value + "\"");
    }
  }
  return line;
}

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return Parse(args);
}

std::string CommandLine::Usage(std::string_view program) {
  std::string usage = "usage: " + std::string(program) + " [options]\n";
  usage +=
      "  --seed N           seed of the random generator (a seed replays the same game)\n"
      "  --level N          start level N at once instead of the level map\n"
      "  --data-dir PATH    keep the save in PATH instead of the user's data directory\n"
      "  --levels-dir PATH  play the level files of PATH (001.json, 002.json, ...)\n"
      "  --size WxH         window size in pixels (default 540x960)\n"
      "  --fullscreen       fill the screen\n"
      "  --record FILE      write a replay of the run to FILE\n"
      "  --replay FILE      play the replay FILE again and check it ends as recorded\n"
      "  --help             show this text\n";
  return usage;
}
