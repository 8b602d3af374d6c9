#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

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

// The 99th-percentile and the worst of `micros`, as counters: a cascade that
// hitches once in a hundred frames shows there, not in the mean.
void ReportTail(benchmark::State& state, std::vector<double> micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters["p50_us"] = micros[micros.size() / 2];
  state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  state.counters["worst_us"] = micros.back();
}

// One frame while chips fall and new ones come in, with the matching loop running;
// with `drawn`, the board camera also turns the board into the frame's draw list.
void CascadeFrames(benchmark::State& state, bool drawn) {
  LevelProfile level = BenchBoard::Full();
  BenchBoard board(level);
  board.managers.camera->gameObject()->SetActive(drawn);
  board.managers.session->StartSession(level.target, level.limitation);
  long long frames = 0;
  std::vector<double> micros;
  for (auto _ : state) {
    if (board.managers.session->gravity == 0) {
      // Between cascades: start the next one, untimed, and step into it.
      state.PauseTiming();
      board.Settle();
      Collapse();
      while (board.managers.session->gravity == 0) board.driver.Step();
      state.ResumeTiming();
    }
    const auto start = std::chrono::steady_clock::now();
    board.driver.Step();
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
    ++frames;
  }
  benchmark::DoNotOptimize(frames);
  ReportTail(state, std::move(micros));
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
