#include "content/tables/store_table.h"

#include <algorithm>

#include "profile/profile_assistant.h"
#include "store/vexa_store_assistant.h"

namespace StoreTable {

// A perfect first pass of a level earns 30 seeds, so the cheapest help (a shaker pack, an
// extra five moves) costs about two good levels and a booster pack three to five: the
// store helps through a hard level without playing the easy ones for the player. The
// starting balance buys one booster pack and an extra, enough to try the store once.
const std::vector<StoreRow>& Rows() {
  static const std::vector<StoreRow> rows{
      {"move", "Extra moves", "Five more moves when a level runs out of them", "item_move", 1, 60},
      {"time", "Extra time", "Fifteen more seconds when a level runs out of time", "item_time", 1,
       60},
      {"spoon", "Spoon", "Crush one cell: its block, its jelly and its chip", "item_spoon", 3, 90},
      {"finger", "Magic finger", "Turn one chip into a power-up of its colour", "item_finger", 3,
       120},
      {"hand", "Hand", "Swap two chips freely, without using a move", "item_hand", 3, 90},
      {"shaker", "Shaker", "Shuffle the whole board", "item_shaker", 3, 60},
      {"bombs", "Bombs", "Start a level with a bomb and a cross bomb, four times over",
       "item_bombs", 3, 150},
      {"rainbow", "Rainbow", "Start a level with a rainbow heart, four times over", "item_rainbow",
       3, 150},
      {"ladybird", "Ladybirds", "Ten ladybirds fly in during a level", "item_ladybird", 3, 120},
      {"live", "Lives", "Five lives to play on at once", "life", 5, 100},
  };
  return rows;
}

const StoreRow* Row(const std::string& id) {
  const auto& rows = Rows();
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&id](const StoreRow& r) { return r.id == id; });
  return found == rows.end() ? nullptr : &*found;
}

void ConfigureStore(VexaStoreAssistant& store) {
  store.items.clear();
  for (const StoreRow& row : Rows()) store.items.push_back({row.name, row.id, row.description});
  store.seedsPerNewStar = kSeedsPerNewStar;
}

void ConfigureFirstStart(ProfileAssistant& profiles) {
  profiles.firstStartItems = {{std::string(VexaStoreAssistant::kCurrency), kStartingSeeds}};
}

}  // namespace StoreTable
