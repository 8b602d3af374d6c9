/*
 * Starts one chosen level from a routine. Awake notes whether this is the first start, and Launch
 * waits for the panels, refills lives on a first start, then makes the level's profile the main
 * one before calling StartLevel.
 */
#include "content/level_launcher.h"

#include "board/field_assistant.h"
#include "board/level.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_assistant.h"
#include "screens/c_panel.h"

namespace {
const std::string kFirstPass = "FirstPass";
}

void LevelLauncher::Awake() {
  // Marked before the profile manager starts, so only this level starts.
  KeyValueStore& store = KeyValueStore::Current();
  // Read before the mark is overwritten, since Launch needs the old answer later.
  firstStart_ = store.GetInt(kFirstPass) != 1;
  if (firstStart_) store.SetInt(kFirstPass, 1);
}

void LevelLauncher::Start() {
  StartRoutine(Launch());
}

Routine LevelLauncher::Launch() {
  while (CPanel::uiAnimation > 0) co_await NextFrame{};
  // One more frame passes even if no panel was moving.
  co_await NextFrame{};
  if (firstStart_ && ProfileAssistant::main && ProfileAssistant::main->local_profile)
    ProfileAssistant::main->local_profile->SetItem("live", LiveSystemAssistant::lives_limit);
  auto it = Level::all.find(level);
  if (it == Level::all.end() || !FieldAssistant::main) {
    Log::Error("there is no level " + std::to_string(level) + " to start");
    co_return;
  }
  LevelProfile::main = it->second;
  FieldAssistant::main->StartLevel();
}
