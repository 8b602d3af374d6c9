#pragma once

#include <memory>
#include <optional>
#include <string>

#include "board/level.h"
#include "content/board_managers.h"
#include "core/level_profile.h"
#include "platform/clip_builder.h"
#include "platform/fake_clock.h"
#include "platform/headless/headless_driver.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_assistant.h"
#include "profile_test_fixtures.h"
#include "screens/ui_assistant.h"

// Runs of the game, one after another, on one saved store and a fake clock:
// Launch() starts a run (page system with an animated opening page, the
// profile and lives managers, the board's managers and a small level 1),
// Close() quits it, and the next Launch() finds what was flushed.
class GameStartTest : public FakeClockTest {
 protected:
  ~GameStartTest() override {
    driver.reset();
    Level::all.clear();
    LevelProfile::main.reset();
  }

  void Launch(bool withLives = true) {
    Close();
    clock_->Advance(std::chrono::minutes(1));
    driver.emplace();
    KeyValueStore::Install(std::make_shared<MemoryKeyValueStore>(disk));
    Scene& scene = driver->scene();
    ui = scene.CreateGameObject("UI")->AddComponent<UIAssistant>();
    opening = AddPanel("LevelListPanel", 0.5f);
    loading = AddPanel("LoadingPanel", 0.25f);
    splash = AddPanel("SplashPanel", 0.5f);
    AddPage("LevelList", opening, true);
    AddPage("Loading", loading, false);
    AddPage("Field", nullptr, false);
    AddPage("Store", nullptr, false);
    AddPage("LevelSelectedPopup", nullptr, false);
    AddPage("NotEnoughLives", nullptr, false);
    profiles = scene.CreateGameObject("ProfileAssistant")->AddComponent<ProfileAssistant>();
    if (withLives) AddLives();
    BuildBoardManagers(scene);
    LevelProfile level;
    level.width = level.height = 5;
    Level::all = {{1, std::make_shared<LevelProfile>(level)}};
  }

  // As after an earlier first start: the next run starts on the level map.
  void MarkFirstStartDone() { (*disk)["FirstPass"] = int64_t{1}; }

  void AddLives() {
    driver->scene().CreateGameObject("LiveSystemAssistant")->AddComponent<LiveSystemAssistant>();
  }

  // Quits the running game, if any: the platform's quit hook, then the end of the run.
  void Close() {
    if (!driver) return;
    driver->engine().Quit();
    driver.reset();
    Level::all.clear();
    LevelProfile::main.reset();
  }

  void Step(int frames = 1) { driver->Step(frames); }
  bool StepUntil(const std::function<bool()>& condition) { return driver->StepUntil(condition); }

  // What the store holds on disk (flushed), or nullopt.
  std::optional<KeyValueStore::Value> OnDisk(const std::string& key) const {
    auto found = disk->find(key);
    if (found == disk->end()) return std::nullopt;
    return found->second;
  }
  std::string LastSaveOnDisk() const {
    auto value = OnDisk("Profile_last_save");
    return value ? std::get<std::string>(*value) : "";
  }
  UserProfile& profile() { return *profiles->local_profile; }

  std::shared_ptr<MemoryKeyValueStore::Disk> disk = std::make_shared<MemoryKeyValueStore::Disk>();
  std::optional<HeadlessDriver> driver;
  UIAssistant* ui = nullptr;
  CPanel* opening = nullptr;
  CPanel* loading = nullptr;
  CPanel* splash = nullptr;  // on no page: a test may animate it by hand
  ProfileAssistant* profiles = nullptr;

 private:
  CPanel* AddPanel(const std::string& name, float seconds) {
    GameObject* object = driver->scene().CreateGameObject(name, ui->gameObject(), false);
    auto* anim = object->AddComponent<Animation>();
    anim->AddClip(ClipBuilder("Show").Scale({{0, 0}, {seconds, 1}}).Build());
    auto* panel = object->AddComponent<CPanel>();
    panel->show = "Show";
    return panel;
  }
  void AddPage(const std::string& name, CPanel* panel, bool isDefault) {
    UIAssistant::Page page;
    page.name = name;
    if (panel) page.panels.emplace_back(panel);
    page.default_page = isDefault;
    ui->pages.push_back(std::move(page));
  }
};
