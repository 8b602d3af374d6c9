#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/game_scene.h"
#include "core/level_profile.h"
#include "map/level_map.h"
#include "platform/headless/headless_driver.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "platform/scene.h"

namespace {

// A small score level; the map only reads its number, goal and stars.
LevelProfile SmallLevel() {
  LevelProfile level;
  level.width = 4;
  level.height = 4;
  return level;
}

// One frame of the level map of `levels` levels while the player drags it
// steadily along the road, turning back at each end; the road is drawn too.
void BM_MapScrollFrame(benchmark::State& state) {
  const int levels = static_cast<int>(state.range(0));
  HeadlessDriver driver;
  // A returning player, so the game opens on the map (the driver brings a fresh store).
  KeyValueStore::Install(std::make_shared<MemoryKeyValueStore>());
  KeyValueStore::Current().SetInt("FirstPass", 1);
  driver.engine().screenWidth = 540;
  driver.engine().screenHeight = 960;
  GameOptions options;
  options.houseAdverts = false;
  BuildGameScene(driver.scene(), options, std::vector<LevelProfile>(levels, SmallLevel()));
  if (GameObject* music = driver.scene().Find("MusicArrival"))
    driver.scene().DestroyImmediate(music);
  driver.StepSeconds(1);
  HeadlessBackend& input = driver.backend();
  Vector2 pointer{270, 480};
  input.MoveMouse(pointer);
  driver.Step();
  input.PressMouse(0);
  driver.Step();
  float step = -25;  // pixels a frame: the map is pulled down, the view climbs the road
  float lastY = 0;
  size_t mostPieces = 0, mostObjects = 0;
  long long frames = 0;
  double travel = 0;
  for (auto _ : state) {
    pointer.y += step;
    bool regrabbed = false;
    // The pointer stays on screen: lift the finger and take hold again.
    if (pointer.y < 100 || pointer.y > 860) {
      regrabbed = true;
      input.ReleaseMouse(0);
      driver.Step();
      pointer.y = step < 0 ? 860 : 100;
      input.MoveMouse(pointer);
      input.PressMouse(0);
      driver.Step();
    }
    input.MoveMouse(pointer);
    driver.Step();
    const float y = LevelMap::main->mapCamera->transform().position().y;
    // An end of the road: the view stays (but for rounding) while the pointer moves.
    if (std::abs(y - lastY) < 1e-3f && !regrabbed) step = -step;
    travel += std::abs(y - lastY);
    lastY = y;
    mostPieces = std::max(mostPieces, LevelMap::main->locationsList.size());
    mostObjects = std::max(mostObjects, driver.scene().objectCount());
    ++frames;
  }
  state.counters["pieces_alive_max"] = static_cast<double>(mostPieces);
  state.counters["objects_alive_max"] = static_cast<double>(mostObjects);
  // Road travelled per frame, in map units (a piece is 16), to show it really scrolls.
  state.counters["travel_per_frame"] = frames ? travel / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_MapScrollFrame)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
