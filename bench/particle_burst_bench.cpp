#include <benchmark/benchmark.h>

#include <vector>

#include "platform/draw_item.h"
#include "platform/game_object.h"
#include "platform/headless/headless_driver.h"
#include "platform/particle_system.h"
#include "platform/render_view.h"

namespace {

// The crumbs of 72 chips destroyed at once on a 12 x 12 board (the lower
// half of it collapsing), moved and drawn frame after frame until the last
// dies, then burst again: the particle system's own share of a cascade's
// first frames, without the rest of the engine.
void BM_ChipBurstsFrame(benchmark::State& state) {
  HeadlessDriver driver;
  std::vector<ParticleSystem*> systems;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 12; ++x) {
      GameObject* o = driver.scene().CreateGameObject("ChipBurst");
      o->transform().localPosition = {x - 5.5f, y - 5.5f, 0};
      auto* ps = o->AddComponent<ParticleSystem>();
      ps->playOnAwake = false;
      ps->loop = false;
      ps->duration = 0.3f;
      ps->emissionRate = 0;
      ps->bursts = {{0, 16}};
      ps->startLifetime = {0.25f, 0.45f};
      ps->startSpeed = {1.4f, 2.8f};
      ps->startSize = {0.09f, 0.18f};
      ps->startRotation = {0, 360};
      ps->startColorA = {0.9f, 0.2f, 0.3f, 1};
      ps->startColorB = {0.95f, 0.6f, 0.65f, 1};
      ps->shapeRadius = 0.2f;
      ps->gravity = {0, -3};
      ps->colorOverLifetime.keys = {{0, Color::White()}, {1, {1, 1, 1, 0}}};
      ps->endSizeFactor = 0.3f;
      ps->sprite = "particle";
      systems.push_back(ps);
    }
  driver.Step();
  // The board camera framing a 12 x 12 board on a 1080 x 1920 screen.
  RenderView view;
  view.pixelsPerUnit = 80;
  view.worldToScreen = {80, 0, 0, 80, 540, 960};
  view.screenWidth = 1080;
  view.screenHeight = 1920;
  std::vector<DrawItem> out;
  size_t drawn = 0, frames = 0;
  for (auto _ : state) {
    if (!systems.front()->isPlaying())
      for (ParticleSystem* ps : systems) ps->Play();
    for (ParticleSystem* ps : systems) ps->Simulate(1 / 60.f);
    out.clear();
    for (ParticleSystem* ps : systems) ps->AppendDrawItems(view, out);
    drawn += out.size();
    ++frames;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["particles_per_frame"] =
      static_cast<double>(drawn) / static_cast<double>(std::max<size_t>(frames, 1));
}
BENCHMARK(BM_ChipBurstsFrame);

}  // namespace

BENCHMARK_MAIN();
