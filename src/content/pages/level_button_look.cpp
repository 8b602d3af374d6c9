/*
 * Keeps a button's picture, padlock and number in step with its lock state, polled on every
 * update; SetActive is called only on a change.
 */
#include "content/pages/level_button_look.h"

#include "platform/game_object.h"
#include "platform/ui_image.h"

void LevelButtonLook::Refresh() {
  const bool isLocked = locked();
  if (UIImage* image = face.get())
    image->SetColor(isLocked ? Color{0.55f, 0.5f, 0.6f, 1} : Color::White());
  if (GameObject* lock = padlock.get(); lock && lock->activeSelf() != isLocked)
    lock->SetActive(isLocked);
  if (GameObject* shown = number.get(); shown && shown->activeSelf() == isLocked)
    shown->SetActive(!isLocked);
}
