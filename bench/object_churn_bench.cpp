#include <benchmark/benchmark.h>

#include <vector>

#include "platform/headless/headless_driver.h"

namespace {

class Part : public Component {};

// A cascade frame's object churn: 20 chips (each a parent with two children
// and a component on each) destroyed and 20 made, in a scene of ~1,500 objects.
void BM_ObjectChurn(benchmark::State& state) {
  HeadlessDriver driver;
  Scene& scene = driver.scene();
  auto makeChip = [&] {
    GameObject* chip = scene.CreateGameObject("Chip");
    chip->AddComponent<Part>();
    for (int i = 0; i < 2; ++i) scene.CreateGameObject("Look", chip)->AddComponent<Part>();
    return chip;
  };
  std::vector<GameObject*> chips;
  for (int i = 0; i < 500; ++i) chips.push_back(makeChip());
  driver.Step();
  size_t next = 0;
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) {
      scene.Destroy(chips[next]);
      chips[next] = makeChip();
      next = (next + 1) % chips.size();
    }
    driver.Step();
  }
  state.counters["objects"] = static_cast<double>(scene.objectCount());
}
BENCHMARK(BM_ObjectChurn);

}  // namespace

BENCHMARK_MAIN();
