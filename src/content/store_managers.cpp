#include "content/store_managers.h"

#include "boosters/booster_assistant.h"
#include "content/tables/store_table.h"
#include "platform/scene.h"
#include "store/vexa_store_assistant.h"

void BuildStoreManagers(Scene& scene) {
  GameObject* store = scene.CreateGameObject("VexaStoreAssistant", nullptr, false);
  StoreTable::ConfigureStore(*store->AddComponent<VexaStoreAssistant>());
  store->SetActive(true);
  scene.CreateGameObject("BoosterAssistant")->AddComponent<BoosterAssistant>();
}
