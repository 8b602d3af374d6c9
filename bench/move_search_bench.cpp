#include <benchmark/benchmark.h>

#include "board_bench.h"
#include "platform/routine.h"

namespace {

// The move search over a full 12 x 12 board at rest: what a hint or a shuffle's check costs.
void BM_FindMoves(benchmark::State& state) {
  BenchBoard board;
  MeasureSearch(state, "moves", [&] { return board.managers.session->FindMoves(); });
}
BENCHMARK(BM_FindMoves)->Unit(benchmark::kMicrosecond);

// A forced shuffle of the full board, from the shake to the board grown back.
void BM_Shuffle(benchmark::State& state) {
  BenchBoard board;
  SessionAssistant& session = *board.managers.session;
  long long frames = 0;
  for (auto _ : state) {
    RoutineHandle shuffle = session.StartRoutine(session.Shuffle(true));
    while (shuffle.IsRunning()) {
      board.driver.Step();
      ++frames;
    }
    state.PauseTiming();
    board.Settle();
    state.ResumeTiming();
  }
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_Shuffle)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
