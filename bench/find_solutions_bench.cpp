#include <benchmark/benchmark.h>

#include "board/slot_for_chip.h"
#include "board_bench.h"
#include "chips/chip.h"

namespace {

void Measure(benchmark::State& state, BenchBoard& board) {
  MeasureSearch(state, "solutions", [&] { return board.managers.session->FindSolutions(); });
}

// A full 12 x 12 board at rest, as the matching loop sees it after a move.
void BM_FindSolutions(benchmark::State& state) {
  BenchBoard board;
  Measure(state, board);
}
BENCHMARK(BM_FindSolutions);

// The same board with a line of three in every other row: each line is found three times.
void BM_FindSolutionsWithMatches(benchmark::State& state) {
  BenchBoard board;
  for (int y = 0; y < 12; y += 2)
    for (int x = 0; x < 3; ++x)
      if (Chip* chip = Slot::GetSlot(x, y)->GetChip()) chip->id = 0;
  Measure(state, board);
}
BENCHMARK(BM_FindSolutionsWithMatches);

}  // namespace

BENCHMARK_MAIN();
