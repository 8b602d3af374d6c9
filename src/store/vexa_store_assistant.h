#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

class LevelProfile;

// The in-game store: the catalogue that names and describes what can be bought, and the
// purchase that exchanges the currency "seed" for items. Prices and amounts live in the
// offers (VexaStorePurchaser); what a win earns is set here.
class VexaStoreAssistant : public Component {
 public:
  // How one item is shown in the store.
  struct ItemInfo {
    std::string name;         // display name
    std::string id;           // item name in the profile's inventory
    std::string description;  // display text
  };

  static inline VexaStoreAssistant* main = nullptr;
  // The currency, as the profile counts it.
  static constexpr std::string_view kCurrency = "seed";

  std::vector<ItemInfo> items;
  // Seeds for each star of a level earned for the first time.
  int seedsPerNewStar = 0;
  // Seeds the last won level credited, for the win page.
  int lastWinReward = 0;

  void Awake() override;
  void OnDestroy() override;

  // The first catalogue entry with exactly this `id`, or nullptr.
  const ItemInfo* GetItemByID(std::string_view id) const;
  // Buys `goodCount` of `goodId` for `seedsCount` seeds; without enough seeds shows "Store".
  void Purchase(int seedsCount, const std::string& goodId, int goodCount);
  // Credits the seeds of the stars `score` earns on `level` beyond those of `bestBefore`,
  // and returns them.
  int RewardWin(const LevelProfile& level, int bestBefore, int score);
  // The stars a score earns on a level (0 to 3).
  static int Stars(const LevelProfile& level, int score);
};
