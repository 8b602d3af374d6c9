#include <benchmark/benchmark.h>

#include "board_bench.h"
#include "chips/chip.h"

namespace {

// Destroys the lower half of the board: everything above falls and generators refill.
void Collapse() {
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 12; ++x)
      if (Chip* chip = Slot::GetSlot(x, y)->GetChip()) chip->DestroyChip();
}

// One frame while chips fall and new ones come in, with the matching loop running.
void BM_CascadeFrame(benchmark::State& state) {
  LevelProfile level = BenchBoard::Full();
  BenchBoard board(level);
  board.managers.session->StartSession(level.target, level.limitation);
  long long frames = 0;
  for (auto _ : state) {
    if (board.managers.session->gravity == 0) {
      // Between cascades: start the next one, untimed, and step into it.
      state.PauseTiming();
      board.Settle();
      Collapse();
      while (board.managers.session->gravity == 0) board.driver.Step();
      state.ResumeTiming();
    }
    board.driver.Step();
    ++frames;
  }
  benchmark::DoNotOptimize(frames);
}
BENCHMARK(BM_CascadeFrame);

}  // namespace

BENCHMARK_MAIN();
