// Simulated plays of a 30-move 9 x 9 level, as the level simulator makes them:
// the whole game scene, the greedy bot dragging through the input path, frame
// by frame at 60 Hz. Target: 1,000 plays in at most 30 s on 2 cores, about 67
// plays per second per core. The other two figures say where a play's time goes.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/game_scene.h"
#include "content/shared_state.h"
#include "platform/headless/headless_driver.h"
#include "screens/game_camera.h"
#include "sim/level_play.h"

namespace {

// bench/levels/001.json: a 9 x 9 score level of six colours that plays all its
// 30 moves (its third star is out of reach, its first is not).
std::vector<LevelProfile> BenchLevels() {
  GameOptions options;
  options.levelsDir = SUGAR_BENCH_LEVELS_DIR;
  return GameLevels(options);
}

void BM_SimulatedPlay(benchmark::State& state) {
  const std::vector<LevelProfile> levels = BenchLevels();
  PlayRequest request;
  // A play that hangs (a game fault the simulator reports) is cut off at about
  // five times an ordinary play's frames, so it does not swamp the figure.
  request.maxFrames = 10000;
  long long frames = 0, plays = 0, stuck = 0;
  for (auto _ : state) {
    request.seed = static_cast<uint64_t>(++plays);
    const PlayOutcome outcome = PlayLevel(request, levels);
    stuck += outcome.result == PlayResult::Stuck;
    frames += outcome.frames;
  }
  state.counters["stuck"] = static_cast<double>(stuck);
  state.counters["plays_per_s_per_core"] =
      benchmark::Counter(static_cast<double>(plays), benchmark::Counter::kIsRate);
  state.counters["frames_per_play"] = static_cast<double>(frames) / static_cast<double>(plays);
  state.counters["us_per_frame"] = benchmark::Counter(
      static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SimulatedPlay)->Unit(benchmark::kMillisecond)->MinTime(5);

// The fixed cost of a play: the game scene built, the level started, the board at rest.
void BM_SceneToFirstMove(benchmark::State& state) {
  const std::vector<LevelProfile> levels = BenchLevels();
  long long frames = 0;
  for (auto _ : state) {
    HeadlessDriver driver;
    GameOptions options;
    options.level = 1;
    options.houseAdverts = false;
    BuildSilentGameScene(driver.scene(), options, levels);
    driver.StepUntil(ReadyForMove, 60 * 60);
    frames += driver.engine().time().frameCount;
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SceneToFirstMove)->Unit(benchmark::kMillisecond);

// One frame of the game with the board at rest, waiting for a move.
void BM_RestingFrame(benchmark::State& state) {
  const std::vector<LevelProfile> levels = BenchLevels();
  HeadlessDriver driver;
  GameOptions options;
  options.level = 1;
  options.houseAdverts = false;
  BuildSilentGameScene(driver.scene(), options, levels);
  if (!driver.StepUntil(ReadyForMove, 60 * 60)) state.SkipWithError("the board did not rest");
  for (auto _ : state) driver.Step();
}
BENCHMARK(BM_RestingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
