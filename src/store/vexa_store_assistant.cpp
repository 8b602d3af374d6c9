/*
 * Moves seeds in and out of the local profile: a purchase takes seeds and adds goods, a win adds
 * seeds for newly earned stars. Both look the profile up afresh and refresh the item displays
 * after a change.
 */
#include "store/vexa_store_assistant.h"

#include <algorithm>

#include "audio/audio_assistant.h"
#include "core/level_profile.h"
#include "profile/item_refresh.h"
#include "profile/profile_assistant.h"
#include "screens/ui_assistant.h"

namespace {
// Null when there is no assistant or it holds no profile, so callers check before use.
UserProfile* Profile() {
  ProfileAssistant* manager = ProfileAssistant::main;
  return manager && manager->local_profile ? &*manager->local_profile : nullptr;
}

const std::string kSeed(VexaStoreAssistant::kCurrency);
}  // namespace

void VexaStoreAssistant::Awake() {
  main = this;
}

void VexaStoreAssistant::OnDestroy() {
  if (main == this) main = nullptr;
}

const VexaStoreAssistant::ItemInfo* VexaStoreAssistant::GetItemByID(std::string_view id) const {
  const auto found =
      std::find_if(items.begin(), items.end(), [id](const ItemInfo& i) { return i.id == id; });
  return found == items.end() ? nullptr : &*found;
}

void VexaStoreAssistant::Purchase(int seedsCount, const std::string& goodId, int goodCount) {
  UserProfile* profile = Profile();
  // A missing profile counts as too few seeds: the store page opens and nothing is charged.
  if (!profile || (*profile)[kSeed] < seedsCount) {
    UIAssistant::Show("Store");
    return;
  }
  // With 30 seeds and a price of 10 this stores 20; if the goods are 5 seeds, the next read sees
  // 20 and stores 25.
  profile->SetItem(kSeed, (*profile)[kSeed] - seedsCount);
  // Read after the payment: buying seeds themselves must not lose the price.
  profile->SetItem(goodId, (*profile)[goodId] + goodCount);
  ProfileAssistant::main->SaveUserInventory();
  ItemRefresh::RefreshAll();
  AudioAssistant::Shot("Buy");
}

int VexaStoreAssistant::Stars(const LevelProfile& level, int score) {
  return (score >= level.firstStarScore ? 1 : 0) + (score >= level.secondStarScore ? 1 : 0) +
         (score >= level.thirdStarScore ? 1 : 0);
}

int VexaStoreAssistant::RewardWin(const LevelProfile& level, int bestBefore, int score) {
  // With star scores 100, 200 and 300, a best of 150 and a score of 320 give 3 - 1 = 2 new stars.
  // The clamp keeps a worse replay at 0. `bestBefore` must be the best from before this win, or no
  // star counts as new.
  const int newStars = std::max(0, Stars(level, score) - Stars(level, bestBefore));
  lastWinReward = newStars * seedsPerNewStar;
  UserProfile* profile = Profile();
  if (!profile) lastWinReward = 0;
  if (lastWinReward > 0) {
    profile->SetItem(kSeed, (*profile)[kSeed] + lastWinReward);
    ItemRefresh::RefreshAll();
  }
  return lastWinReward;
}
