// How long the game's start-up spends painting sprites and synthesizing sounds.
#include <benchmark/benchmark.h>

#include "art/procedural_art.h"
#include "sound/procedural_music.h"
#include "sound/procedural_sound.h"

static void BM_MakeSprites(benchmark::State& state) {
  // The argument is the sprite size handed to MakeSprites, 48 or 96 as registered below.
  for (auto _ : state)
    benchmark::DoNotOptimize(ProceduralArt::MakeSprites(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_MakeSprites)->Arg(48)->Arg(96)->Unit(benchmark::kMillisecond);

static void BM_MakeSounds(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ProceduralSound::MakeSounds());
}
BENCHMARK(BM_MakeSounds)->Unit(benchmark::kMillisecond);

// Times both steps in one iteration, so the figure is their sum, with sprites at the larger of the
// two sizes measured above.
static void BM_StartUpContent(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(ProceduralArt::MakeSprites(96));
    benchmark::DoNotOptimize(ProceduralSound::MakeSounds());
  }
}
BENCHMARK(BM_StartUpContent)->Unit(benchmark::kMillisecond);

static void BM_MakeTrack(benchmark::State& state) {
  // The argument is an index into the track names, so the registered 0 and 1 need at least two
  // tracks. The lookup stays outside the timed loop.
  std::string name = ProceduralMusic::AllTrackNames()[static_cast<size_t>(state.range(0))];
  state.SetLabel(name);
  for (auto _ : state) benchmark::DoNotOptimize(ProceduralMusic::MakeTrack(name));
}
BENCHMARK(BM_MakeTrack)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
