/*
 * Creates the profile manager, gives it the first-start items from the store table, then creates
 * the lives manager.
 */
#include "content/profile_managers.h"

#include "content/tables/store_table.h"
#include "platform/scene.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_assistant.h"

void BuildProfileManagers(Scene& scene) {
  StoreTable::ConfigureFirstStart(
      *scene.CreateGameObject("ProfileAssistant")->AddComponent<ProfileAssistant>());
  scene.CreateGameObject("LiveSystemAssistant")->AddComponent<LiveSystemAssistant>();
}
