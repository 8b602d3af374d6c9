#pragma once

#include <string>
#include <vector>

#include "board/content_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "obstacles/block_interface.h"

// An obstacle that stops gravity on its cell and records its hits.
struct TestObstacle : BlockInterface {
  int hits = 0;
  int layers = 0;
  bool nearHits = true;
  void BlockCrush(bool) override { ++hits; }
  bool CanBeCrushedByNearSlot() override { return nearHits; }
  void SetLevel(int l) override { layers = l; }
  void Initialize() override { slot->gravity = false; }
};

// A power-up of a kind of its own, so a match of power-ups can be told apart.
struct TestPowerup : SimpleChip {
  void Awake() override {
    SimpleChip::Awake();
    chip->chipType = "TestPowerup";
  }
};

// "Block", "Branch" and "Weed" as test obstacles.
inline std::vector<ContentAssistantItem> TestObstacleTemplates() {
  auto obstacle = [](GameObject& o) { o.AddComponent<TestObstacle>(); };
  return {{"Block", "tests", obstacle}, {"Branch", "tests", obstacle}, {"Weed", "tests", obstacle}};
}

// `prefix` + colour name for each colour: test power-ups of power kind 1.
inline std::vector<ContentAssistantItem> TestPowerupTemplates(const std::string& prefix) {
  std::vector<ContentAssistantItem> items;
  for (int id = 0; id < 6; ++id)
    items.push_back({prefix + std::string(Chip::chipTypes[id]), "tests", [id](GameObject& o) {
                       auto* chip = o.AddComponent<Chip>();
                       chip->id = id;
                       chip->powerId = 1;
                       o.AddComponent<TestPowerup>();
                     }});
  return items;
}

// The test obstacles and the test power-ups named `prefix` + colour.
inline std::vector<ContentAssistantItem> TestObstacleAndPowerupTemplates(
    const std::string& prefix) {
  auto items = TestObstacleTemplates();
  for (auto& item : TestPowerupTemplates(prefix)) items.push_back(item);
  return items;
}
