/*
 * Registers the store's label words, then creates the store and booster managers. The words live
 * in DinaLabel's static table, which ClearSharedState empties, so this has to run after such a
 * clear.
 */
#include "content/store_managers.h"

#include <string>

#include "boosters/booster_assistant.h"
#include "boosters/booster_button.h"
#include "content/tables/store_table.h"
#include "hud/dina_label.h"
#include "platform/scene.h"
#include "store/vexa_store_assistant.h"

namespace {
// The store's entry for the booster the player was looking for, or none.
const StoreRow* Selected() {
  return StoreTable::Row(BoosterButton::boosterSelectedId);
}

// The labels' words of the store and of the seeds a win credited.
void AddStoreWords() {
  // The words look up the store at each call instead of capturing it, and give an empty string
  // without one.
  DinaLabel::words["BoosterSelectedName"] = [] {
    const VexaStoreAssistant* store = VexaStoreAssistant::main;
    const auto* item = store ? store->GetItemByID(BoosterButton::boosterSelectedId) : nullptr;
    return item ? item->name : std::string();
  };
  DinaLabel::words["BoosterSelectedPackDescription"] = [] {
    const StoreRow* row = Selected();
    // With "spoon" selected this begins "Pack of 3: Crush one cell".
    return row ? "Pack of " + std::to_string(row->goodCount) + ": " + row->description : std::string();
  };
  DinaLabel::words["SeedsCredited"] = [] {
    const VexaStoreAssistant* store = VexaStoreAssistant::main;
    // A reward of 30 reads "+30 seeds", and zero shows nothing.
    return store && store->lastWinReward > 0 ? "+" + std::to_string(store->lastWinReward) + " seeds"
                                             : std::string();
  };
}
}  // namespace

void BuildStoreManagers(Scene& scene) {
  AddStoreWords();
  // Created inactive and switched on last, so the catalogue is filled before the store becomes
  // active.
  GameObject* store = scene.CreateGameObject("VexaStoreAssistant", nullptr, false);
  StoreTable::ConfigureStore(*store->AddComponent<VexaStoreAssistant>());
  store->SetActive(true);
  scene.CreateGameObject("BoosterAssistant")->AddComponent<BoosterAssistant>();
}
