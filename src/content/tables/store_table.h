#pragma once

#include <string>
#include <vector>

class ProfileAssistant;
class VexaStoreAssistant;

// The currency "seed": where it comes from and what it buys. One row per item the store
// sells, with its catalogue entry and its one offer.
struct StoreRow {
  std::string id;           // item name in the inventory
  std::string name;         // store name
  std::string description;  // store text
  std::string icon;         // its picture
  int goodCount;            // how many one purchase grants
  int seedsCount;           // its price
};

namespace StoreTable {

// What a new player holds on the very first start.
inline constexpr int kStartingSeeds = 250;
// What each star earns the first time a level gives it.
inline constexpr int kSeedsPerNewStar = 10;

// Every item of the store, in the order the store page shows them.
const std::vector<StoreRow>& Rows();
// The row of item `id`, or nullptr.
const StoreRow* Row(const std::string& id);

// The store's catalogue and the seeds a win earns.
void ConfigureStore(VexaStoreAssistant& store);
// The starting balance.
void ConfigureFirstStart(ProfileAssistant& profiles);

}  // namespace StoreTable
