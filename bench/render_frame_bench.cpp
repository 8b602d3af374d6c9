/*
 * Measures per-frame cost on a populated scene in two ways, both on the board that BuildBoard
 * makes. One benchmark steps the whole engine with the mouse moving and reads the resulting draw
 * list; the other leaves the scene still and times only the physics point query. Each steps one
 * frame before its loop, so first-frame work stays out of the timing.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/box_collider_2d.h"
#include "platform/camera.h"
#include "platform/canvas.h"
#include "platform/headless/headless_driver.h"
#include "platform/physics_2d.h"
#include "platform/rect_transform.h"
#include "platform/sprite_renderer.h"
#include "platform/ui_button.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"

namespace {

// A 12 × 12 board (a slot, a chip and a jelly sprite and a collider per cell)
// under a camera, with a heads-up display of 60 elements and the mouse moving.
void BuildBoard(HeadlessDriver& driver) {
  Scene& scene = driver.scene();
  scene.CreateGameObject("Camera")->AddComponent<Camera>()->orthographicSize = 7;
  GameObject* slots = scene.CreateGameObject("Slots");
  for (int x = 0; x < 12; ++x)
    for (int y = 0; y < 12; ++y) {
      std::string cell = std::to_string(x) + "x" + std::to_string(y);
      GameObject* slot = scene.CreateGameObject("Slot_" + cell, slots);
      // Centres the grid on the origin: cells 0 to 11 land at -5.5 to 5.5 on both axes.
      slot->transform().localPosition = {x - 5.5f, y - 5.5f, 0};
      slot->AddComponent<SpriteRenderer>()->sprite = "Slot";
      slot->AddComponent<BoxCollider2D>();
      GameObject* chip = scene.CreateGameObject("Chip_Red", slot);
      chip->AddComponent<SpriteRenderer>()->sprite = "Chip_Red";
      scene.CreateGameObject("Jelly_" + cell, slot)->AddComponent<SpriteRenderer>()->sprite =
          "Jelly";
    }
  GameObject* hud = scene.CreateGameObject("Hud");
  hud->AddComponent<Canvas>();
  for (int i = 0; i < 30; ++i) {
    GameObject* button = scene.CreateGameObject("Button" + std::to_string(i), hud);
    // Buttons sit 30 apart in one row, from -450 for the first to 420 for the last.
    button->AddComponent<RectTransform>()->anchoredPosition = {i * 30.f - 450, 800};
    button->AddComponent<UIImage>();
    button->AddComponent<UIButton>();
    GameObject* label = scene.CreateGameObject("Label", button);
    label->AddComponent<RectTransform>()->Stretch();
    label->AddComponent<UIText>()->text = "12";
  }
}

void BM_BoardFrame(benchmark::State& state) {
  HeadlessDriver driver;
  BuildBoard(driver);
  driver.Step();
  float x = 0;
  for (auto _ : state) {
    // Moves 7 a frame and wraps after passing 1000: 994, 1001, then 0.
    x = x > 1000 ? 0 : x + 7;
    driver.backend().MoveMouse({x, 900});
    driver.Step();
    benchmark::DoNotOptimize(driver.backend().lastFrame().drawList.size());
  }
}
BENCHMARK(BM_BoardFrame);

void BM_ChipUnderFinger(benchmark::State& state) {
  HeadlessDriver driver;
  BuildBoard(driver);
  driver.Step();
  float x = -6;
  for (auto _ : state) {
    // Sweeps across the columns in steps of 0.37, going back to -6 once past 6, so successive
    // queries hit different places in the row.
    x = x > 6 ? -6 : x + 0.37f;
    benchmark::DoNotOptimize(Physics2D::OverlapPoint({x, 0.2f}));
  }
}
BENCHMARK(BM_ChipUnderFinger);

}  // namespace

BENCHMARK_MAIN();
