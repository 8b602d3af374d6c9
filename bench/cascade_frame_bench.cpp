#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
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

// This thread's processor time in microseconds: on a shared machine the wall
// clock's tail is mostly other programs taking the core.
double ThreadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The median, 99th-percentile and worst of `micros`, as counters named after
// `prefix`: a cascade that hitches once in a hundred frames shows there, not in the mean.
void ReportTail(benchmark::State& state, const std::string& prefix, std::vector<double> micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  state.counters[prefix + "p50_us"] = micros[micros.size() / 2];
  state.counters[prefix + "p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
  state.counters[prefix + "worst_us"] = micros.back();
}

// One frame while chips fall and new ones come in, with the matching loop running;
// with `drawn`, the board camera, framing the whole board as in play, also
// turns it into the frame's draw list.
void CascadeFrames(benchmark::State& state, bool drawn) {
  LevelProfile level = BenchBoard::Full();
  BenchBoard board(level);
  board.managers.camera->ShowField(level.width, level.height);
  board.driver.Step(4 * 60);  // the camera's glide onto the board
  board.managers.camera->gameObject()->SetActive(drawn);
  board.managers.session->StartSession(level.target, level.limitation);
  long long frames = 0;
  std::vector<double> micros, cpuMicros;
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
    const double cpuStart = ThreadMicros();
    board.driver.Step();
    cpuMicros.push_back(ThreadMicros() - cpuStart);
    micros.push_back(
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count());
    ++frames;
  }
  benchmark::DoNotOptimize(frames);
  state.counters["items"] = static_cast<double>(board.driver.backend().lastFrame().drawList.size());
  ReportTail(state, "", std::move(micros));
  ReportTail(state, "cpu_", std::move(cpuMicros));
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
