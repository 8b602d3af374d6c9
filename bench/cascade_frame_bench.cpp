#include <benchmark/benchmark.h>

#include "board_bench.h"
#include "chips/chip.h"
#include "screens/game_camera.h"

namespace {

// Destroys the lower half of the board: everything above falls and generators refill.
void Collapse() {
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 12; ++x)
      if (Chip* chip = Slot::GetSlot(x, y)->GetChip()) chip->DestroyChip();
}

// One frame while chips fall and new ones come in, with the matching loop running;
// with `drawn`, the board camera also turns the board into the frame's draw list.
void CascadeFrames(benchmark::State& state, bool drawn) {
  LevelProfile level = BenchBoard::Full();
  BenchBoard board(level);
  board.managers.camera->gameObject()->SetActive(drawn);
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

void BM_CascadeFrame(benchmark::State& state) {
  CascadeFrames(state, true);
}
BENCHMARK(BM_CascadeFrame);

// The board's own work in the frame, without building the draw list.
void BM_CascadeFrameBoardOnly(benchmark::State& state) {
  CascadeFrames(state, false);
}
BENCHMARK(BM_CascadeFrameBoardOnly);

}  // namespace

BENCHMARK_MAIN();
