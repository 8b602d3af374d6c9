/*
 * Mirrors the panel's enabling and disabling onto the target object.
 */
#include "content/pages/shows_with_panel.h"

#include "platform/game_object.h"

void ShowsWithPanel::OnEnable() {
  if (GameObject* object = target.get()) object->SetActive(true);
}

void ShowsWithPanel::OnDisable() {
  // An object already due for destruction is left alone.
  if (GameObject* object = target.get(); object && !object->destroyRequested())
    object->SetActive(false);
}
