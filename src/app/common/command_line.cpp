#include "app/common/command_line.h"

#include <charconv>
#include <limits>
#include <set>

namespace {

constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// A whole decimal number within [lo, hi], or false.
template <class T>
bool ReadNumber(std::string_view text, T lo, T hi, T& out) {
  if (text.empty() || text.front() == '+' || text.front() == '-') return false;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < lo || value > hi)
    return false;
  out = value;
  return true;
}

bool ReadSize(std::string_view text, int& width, int& height) {
  const size_t x = text.find_first_of("xX");
  if (x == std::string_view::npos) return false;
  return ReadNumber(text.substr(0, x), kMinSide, kMaxSide, width) &&
         ReadNumber(text.substr(x + 1), kMinSide, kMaxSide, height);
}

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
  std::set<std::string> seen;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string flag = args[i];
    std::string value;
    bool inlineValue = false;
    // Both "--seed 7" and "--seed=7" are taken.
    if (flag.rfind("--", 0) == 0)
      if (size_t eq = flag.find('='); eq != std::string::npos) {
        value = flag.substr(eq + 1);
        flag = flag.substr(0, eq);
        inlineValue = true;
      }
    if (flag == "--help" || flag == "-h") {
      line.outcome = Outcome::Help;
      return line;
    }
    const bool takesValue = flag == "--seed" || flag == "--level" || flag == "--data-dir" ||
                            flag == "--levels-dir" || flag == "--size" || flag == "--record" ||
                            flag == "--replay";
    if (!takesValue && flag != "--fullscreen")
      return Fail(flag.rfind("-", 0) == 0 ? "unknown option " + flag
                                          : "unexpected argument \"" + flag + "\"");
    if (!seen.insert(flag).second) return Fail(flag + " is given twice");
    if (!takesValue) {
      if (inlineValue) return Fail(flag + " takes no value");
      o.fullscreen = true;
      continue;
    }
    if (!inlineValue) {
      if (i + 1 >= args.size()) return Fail(flag + " needs a value");
      value = args[++i];
    }
    if (flag == "--seed") {
      uint64_t seed = 0;
      if (!ReadNumber<uint64_t>(value, 0, std::numeric_limits<uint64_t>::max(), seed))
        return Fail("--seed needs a whole number 0 or more, not \"" + value + "\"");
      o.seed = seed;
    } else if (flag == "--level") {
      if (!ReadNumber(value, 1, 1000000, o.level))
        return Fail("--level needs a level number 1 or more, not \"" + value + "\"");
    } else if (flag == "--record" || flag == "--replay") {
      if (value.empty()) return Fail(flag + " needs a file");
      (flag == "--record" ? line.record : line.replay) = value;
      if (!line.record.empty() && !line.replay.empty())
        return Fail("--record and --replay cannot be given together");
    } else if (flag == "--data-dir" || flag == "--levels-dir") {
      if (value.empty()) return Fail(flag + " needs a folder");
      (flag == "--data-dir" ? o.dataDir : o.levelsDir) = value;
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
