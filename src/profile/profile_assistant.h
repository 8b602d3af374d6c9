#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "profile/user_profile.h"

// The single manager of the player's profile: loads it at start-up, keeps it
// as `local_profile` for every part to change in place, and writes it at
// every page change and whenever the application loses focus, pauses or
// quits. On the very first start it gives full lives and drops the player
// straight into level 1.
class ProfileAssistant : public Component {
 public:
  static inline ProfileAssistant* main = nullptr;

  // The profile in use; empty until start-up has read it.
  std::optional<UserProfile> local_profile;
  // Items a player is given on the very first start, besides full lives (a starting balance).
  std::vector<std::pair<std::string, int32_t>> firstStartItems;

  // Writes the profile (the page name is not needed).
  void TryToSaveProfile(const std::string& page);
  // Writes the profile on the next frame, after a purchase has settled.
  void SaveUserInventory();
  // Re-reads the saved profile, opens every level and writes it.
  void UnlockAllLevels();
  // Forgets all saved data, this game's settings included, and starts from an empty profile.
  void ClearData();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  Routine FirstPass();
  Routine SaveUserInventoryRoutine();
  void Write();

  Event<const std::string&>::Subscription onShowPage_;
};
