/*
 * Copies the session's remaining count per colour into the counters each frame and shows an
 * element while its count is above zero. OnEnable asks the mode mask whether the bar applies; if
 * not, it hides the elements and Update does nothing.
 */
#include "hud/color_target_bar.h"

#include <algorithm>
#include <string>

#include "core/level_profile.h"
#include "hud/mode_mask.h"
#include "platform/game_object.h"
#include "session/session_assistant.h"

void ColorTargetBar::Awake() {
  if (!modeMask) modeMask = GetComponent<ModeMask>();
}

void ColorTargetBar::OnEnable() {
  const ModeMask* mask = modeMask.get();
  if (!mask) return;
  active = mask->Shows();
  if (active) return;
  for (const Ref<GameObject>& item : items)
    if (GameObject* object = item.get()) object->SetActive(false);
}

void ColorTargetBar::Update() {
  const SessionAssistant* session = SessionAssistant::main;
  if (!active || !session) return;
  for (std::size_t i = 0; i < items.size(); ++i) {
    // One index serves items, counters and the session's counts, so all three must list the
    // colours in the same order.
    z = session->countOfEachTargetCount[i];
    // The last chips of a colour may be counted past zero in one cascade; none is left.
    if (UIText* counter = counters[i].get()) counter->text = std::to_string(std::max(z, 0));
    if (GameObject* item = items[i].get(); item && item->activeSelf() != (z > 0))
      item->SetActive(z > 0);
  }
}
