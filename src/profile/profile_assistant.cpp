/*
 * Loads the saved profile in Start, shares it as `local_profile`, and writes it back through
 * Write, where the page, focus, pause, quit and next-frame saves all end. The stored first-pass
 * flag decides whether Start also launches FirstPass, a coroutine that waits for the panels, hands
 * out the starting items and opens level 1.
 */
#include "profile/profile_assistant.h"

#include "platform/key_value_store.h"
#include "profile/item_refresh.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_hooks.h"
#include "profile/user_profile_utils.h"
#include "screens/c_panel.h"
#include "screens/ui_assistant.h"

namespace {
const std::string kFirstPass = "FirstPass";
}

void ProfileAssistant::Awake() {
  main = this;
  onShowPage_ =
      UIAssistant::onShowPage.Add([this](const std::string& page) { TryToSaveProfile(page); });
}

void ProfileAssistant::OnDestroy() {
  // A newer instance may have taken `main` already; destroying the older one must not clear it.
  if (main == this) main = nullptr;
}

void ProfileAssistant::Start() {
  local_profile = UserProfileUtils::ReadProfileFromDevice();
  KeyValueStore& store = KeyValueStore::Current();
  if (store.GetInt(kFirstPass) == 1) return;
  // Not flushed here: it reaches storage with the next profile write.
  store.SetInt(kFirstPass, 1);
  StartRoutine(FirstPass());
}

Routine ProfileAssistant::FirstPass() {
  while (CPanel::uiAnimation > 0) co_await NextFrame{};
  co_await NextFrame{};
  if (local_profile) {
    local_profile->SetItem("live", LiveSystemAssistant::lives_limit);
    // These counts add to what the profile holds, and lives were set just above: a "live" entry of
    // 2 would give 5 + 2 = 7.
    for (const auto& [item, count] : firstStartItems)
      local_profile->SetItem(item, (*local_profile)[item] + count);
    ItemRefresh::RefreshAll();
  }
  ProfileHooks::StartLevel(1);
}

void ProfileAssistant::Write() {
  // Before start-up there is nothing read yet; writing then would wipe the save.
  if (local_profile) UserProfileUtils::WriteProfileOnDevice(*local_profile);
}

void ProfileAssistant::TryToSaveProfile(const std::string& /*page*/) {
  Write();
}

void ProfileAssistant::SaveUserInventory() {
  StartRoutine(SaveUserInventoryRoutine());
}

Routine ProfileAssistant::SaveUserInventoryRoutine() {
  co_await NextFrame{};
  Write();
}

void ProfileAssistant::UnlockAllLevels() {
  local_profile = UserProfileUtils::ReadProfileFromDevice();
  local_profile->current_level = 9999;
  Write();
}

void ProfileAssistant::ClearData() {
  // A fresh profile has `unreadSave` false, so the write below goes through even after a failed
  // read. DeleteAll takes the first-pass flag too, so the next start runs FirstPass again.
  local_profile = UserProfile{};
  KeyValueStore::Current().DeleteAll();
  Write();
  ItemRefresh::RefreshAll();
}

void ProfileAssistant::OnApplicationFocus(bool focused) {
  if (!focused) Write();
}

void ProfileAssistant::OnApplicationPause(bool paused) {
  if (paused) Write();
}

void ProfileAssistant::OnApplicationQuit() {
  Write();
}
