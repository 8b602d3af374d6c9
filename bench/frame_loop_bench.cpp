#include <benchmark/benchmark.h>

#include "platform/animation.h"
#include "platform/clip_builder.h"
#include "platform/headless/headless_driver.h"

namespace {

constexpr int kObjects = 1000;
constexpr int kRoutines = 200;

// The cheapest possible per-frame behaviour, so the figure is the loop's own cost.
class Counter : public Component {
 public:
  void Update() override { ++ticks; }
  long long ticks = 0;
};

// Holds the waiting routines; has no per-frame work of its own.
class Host : public Component {};

Routine EveryFrame(long long* resumes) {
  for (;;) {
    co_await NextFrame{};
    ++*resumes;
  }
}

// One frame of 1,000 objects, each with one updating component.
void BM_ComponentUpdates(benchmark::State& state) {
  HeadlessDriver driver;
  std::vector<Counter*> counters;
  for (int i = 0; i < kObjects; ++i)
    counters.push_back(driver.scene().CreateGameObject("Item")->AddComponent<Counter>());
  driver.Step();  // runs every Start once
  for (auto _ : state) driver.Step();
  long long ticks = 0;
  for (Counter* c : counters) ticks += c->ticks;
  benchmark::DoNotOptimize(ticks);
  // Time per component update: frame time divided by the updates it ran.
  state.counters["per_update"] = benchmark::Counter(
      kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ComponentUpdates);

// One frame of 200 routines that each wait for the next frame.
void BM_RoutineResumes(benchmark::State& state) {
  HeadlessDriver driver;
  long long resumes = 0;
  auto* host = driver.scene().CreateGameObject("Routines")->AddComponent<Host>();
  for (int i = 0; i < kRoutines; ++i) host->StartRoutine(EveryFrame(&resumes));
  driver.Step();
  for (auto _ : state) driver.Step();
  benchmark::DoNotOptimize(resumes);
  state.counters["per_resume"] = benchmark::Counter(
      kRoutines, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResumes);

// One frame of a full 12 x 12 board of chips, each playing a looping pulse.
void BM_BoardAnimations(benchmark::State& state) {
  constexpr int kChips = 144;
  HeadlessDriver driver;
  auto pulse = ClipBuilder("Flashing")
                   .Scale({{0, 1}, {0.25f, 1.2f}, {0.5f, 1}}, Interpolation::Smooth)
                   .Wrap(WrapMode::Loop)
                   .Build();
  for (int i = 0; i < kChips; ++i) {
    auto* anim = driver.scene().CreateGameObject("Chip")->AddComponent<Animation>();
    anim->AddClip(pulse);
    anim->Play("Flashing");
  }
  driver.Step();
  for (auto _ : state) driver.Step();
  state.counters["per_clip"] = benchmark::Counter(
      kChips, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BoardAnimations);

}  // namespace

BENCHMARK_MAIN();
