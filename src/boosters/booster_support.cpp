/*
 * Gives the boosters one way to read taps, count and spend items and wait for the board, going
 * through the profile, control and session singletons and coping with each being absent.
 */
#include "boosters/booster_support.h"

#include "board/util.h"
#include "platform/input.h"
#include "profile/item_refresh.h"
#include "profile/profile_assistant.h"
#include "session/control_assistant.h"
#include "session/session_assistant.h"

namespace BoosterSupport {

bool Tapped() {
  const bool tapped = Input::GetMouseButtonDown(0) ||
                      (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended);
  return tapped && !Input::IsPointerOverUI();
}

Slot* TappedSlot() {
  // The cell is looked up only in a frame with a tap; otherwise the result is nullptr.
  return Tapped() && ControlAssistant::main ? ControlAssistant::main->GetSlotFromTouch() : nullptr;
}

int Count(const char* item) {
  const ProfileAssistant* profiles = ProfileAssistant::main;
  return profiles && profiles->local_profile ? (*profiles->local_profile)[item] : 0;
}

void Spend(const char* item) {
  ProfileAssistant* profiles = ProfileAssistant::main;
  if (!profiles || !profiles->local_profile) return;
  profiles->local_profile->SetItem(item, (*profiles->local_profile)[item] - 1);
  // Comes after the new count is stored, so that a refresh can read it.
  ItemRefresh::RefreshAll();
}

Routine WaitForStillBoard(float seconds) {
  // Without a session the condition is false, so the wait goes on instead of ending.
  return Util::WaitFor([] { return SessionAssistant::main && SessionAssistant::main->CanIWait(); },
                       seconds);
}

}  // namespace BoosterSupport
