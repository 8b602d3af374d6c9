#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/shared_state.h"
#include "platform/headless/headless_driver.h"

// Records lifecycle calls into a shared journal, e.g. "A.Awake".
struct Journal {
  std::vector<std::string> entries;
  void Add(const std::string& e) { entries.push_back(e); }
  bool Has(const std::string& e) const {
    for (const auto& x : entries)
      if (x == e) return true;
    return false;
  }
  int Count(const std::string& e) const {
    int n = 0;
    for (const auto& x : entries) n += x == e;
    return n;
  }
};

// A fresh engine on the headless backend for each test: build objects in the
// test body, then Step() and assert.
class EngineTest : public ::testing::Test {
 protected:
  // The game's shared state is cleared when the test's scene goes, ready for the next test.
  explicit EngineTest(uint64_t seed = 1) : driver(seed) { ClearSharedStateWhenTornDown(scene()); }

  GameObject* Make(const std::string& name, GameObject* parent = nullptr, bool active = true) {
    return driver.scene().CreateGameObject(name, parent, active);
  }
  void Step(int frames = 1) { driver.Step(frames); }
  void StepSeconds(float seconds) { driver.StepSeconds(seconds); }
  Scene& scene() { return driver.scene(); }
  Engine& engine() { return driver.engine(); }

  Journal journal;  // declared first: outlives the scene's teardown hooks
  HeadlessDriver driver;
};

class JournalComponent : public Component {
 public:
  JournalComponent(Journal* journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
  void Awake() override { journal_->Add(tag_ + ".Awake"); }
  void OnEnable() override { journal_->Add(tag_ + ".OnEnable"); }
  void Start() override { journal_->Add(tag_ + ".Start"); }
  void Update() override { journal_->Add(tag_ + ".Update"); }
  void LateUpdate() override { journal_->Add(tag_ + ".LateUpdate"); }
  void OnDisable() override { journal_->Add(tag_ + ".OnDisable"); }
  void OnDestroy() override { journal_->Add(tag_ + ".OnDestroy"); }

 protected:
  Journal* journal_;
  std::string tag_;
};
