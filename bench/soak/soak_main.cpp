// The long soak: bots play whole levels of every level file through real
// drags, one seed each, and report what went wrong with the seeds to replay.
//
//   sugar_seeds_soak [--plays N] [--first-seed S] [--levels-dir PATH]
//
// Seed S plays level ((S - 1) mod levels) + 1, so a run covers every level.
// Exits 1 when any play stalled, left a chip frozen or a cell empty at rest,
// held a counter on a still board, or was lost with moves left.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "board/level_file.h"
#include "content/game_options.h"
#include "platform/log.h"
#include "soak_play.h"

namespace {

struct Options {
  int plays = 1000;
  uint64_t firstSeed = 1;
  std::string levelsDir = GameOptions().levelsDir.string();
};

bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    const std::string value = argv[i + 1];
    if (flag == "--plays")
      options.plays = std::atoi(value.c_str());
    else if (flag == "--first-seed")
      options.firstSeed = std::strtoull(value.c_str(), nullptr, 10);
    else if (flag == "--levels-dir")
      options.levelsDir = value;
    else
      return false;
  }
  return argc % 2 == 1 && options.plays > 0;
}

const char* OutcomeName(SoakPlay::Outcome outcome) {
  switch (outcome) {
    case SoakPlay::Outcome::Won:
      return "won";
    case SoakPlay::Outcome::Lost:
      return "lost";
    default:
      return "stalled";
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--plays N] [--first-seed S] [--levels-dir PATH]\n", argv[0]);
    return 2;
  }
  std::vector<LevelProfile> levels;
  try {
    levels = LevelFile::ReadFolder(options.levelsDir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  if (levels.empty()) {
    std::fprintf(stderr, "%s: no levels in %s\n", argv[0], options.levelsDir.c_str());
    return 1;
  }
  // The game's own log lines are not the soak's report.
  Log::SetSink([](Log::Level, std::string_view) {});
  const auto start = std::chrono::steady_clock::now();
  int won = 0, lost = 0, stalls = 0, frozen = 0, holes = 0, counters = 0, lostWithMoves = 0;
  long long moves = 0;
  std::string failedSeeds;
  for (int i = 0; i < options.plays; ++i) {
    const uint64_t seed = options.firstSeed + static_cast<uint64_t>(i);
    const int level = static_cast<int>((seed - 1) % levels.size()) + 1;
    const SoakPlay play = SoakPlay::Run(levels, level, seed);
    won += play.outcome == SoakPlay::Outcome::Won;
    lost += play.outcome == SoakPlay::Outcome::Lost;
    stalls += play.outcome == SoakPlay::Outcome::Stalled;
    frozen += play.frozenAtRest > 0;
    holes += play.holesAtRest > 0;
    counters += play.countersAtRest > 0;
    lostWithMoves += play.lostWithMovesLeft;
    moves += play.moves;
    if (!play.Failed()) continue;
    if (!failedSeeds.empty()) failedSeeds += ' ';
    failedSeeds += std::to_string(seed);
    std::printf("seed %llu, level %d: %s after %d moves, %d%s left%s%s%s%s%s%s%s%s\n",
                static_cast<unsigned long long>(seed), level, OutcomeName(play.outcome), play.moves,
                play.limitLeft, play.timeLimit ? " s" : "",
                play.lostWithMovesLeft ? "; lost with moves left" : "",
                play.frozenAtRest ? "; a chip frozen at rest" : "",
                play.holesAtRest ? "; a cell left empty at rest" : "",
                play.countersAtRest ? "; a counter held on a still board" : "",
                play.stall.empty() ? "" : "; ", play.stall.c_str(), play.where.empty() ? "" : "; ",
                play.where.c_str());
    std::fflush(stdout);
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf(
      "%d plays of %zu levels (seeds %llu..%llu), %lld moves, %.0f s: %d won, %d lost; "
      "%d stalled, %d with a chip frozen at rest, %d with a cell empty at rest, %d with a "
      "counter held at rest, %d lost with moves left\n",
      options.plays, levels.size(), static_cast<unsigned long long>(options.firstSeed),
      static_cast<unsigned long long>(options.firstSeed + options.plays - 1), moves, seconds, won,
      lost, stalls, frozen, holes, counters, lostWithMoves);
  if (!failedSeeds.empty()) std::printf("seeds to replay: %s\n", failedSeeds.c_str());
  return failedSeeds.empty() ? 0 : 1;
}
