/*
 * Switches the direct children on or off on enabling and after each screen resize.
 */
#include "screens/screen_orientation_mask.h"

#include "platform/input.h"
#include "platform/screen.h"
#include "screens/ui_assistant.h"

void ScreenOrientationMask::Awake() {
  onResize_ = UIAssistant::onScreenResize.Add([this] { UpdateMask(); });
}

void ScreenOrientationMask::UpdateMask() {
  // A square screen counts as portrait.
  bool portrait = Screen::height() >= Screen::width();
  bool fits = portrait == (screenOrientation == ScreenOrientation::Portrait);
  for (GameObject* child : gameObject()->children()) child->SetActive(fits);
}
