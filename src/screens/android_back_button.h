#pragma once

#include "platform/component.h"
#include "platform/ui_button.h"

// Turns the device's back key (escape on the desktop) into a press of the
// button on the same object, so every screen can say what "back" means.
class AndroidBackButton : public Component {
 public:
  Ref<UIButton> button;

  void Awake() override;
  void Update() override;
};
