#pragma once

#include <functional>
#include <vector>

#include "platform/ui_selectable.h"

// A button: pressing and releasing the pointer over it clicks it. Clicks are
// handled at the start of the frame, so Update in the same frame sees their effects.
class UIButton : public UISelectable {
 public:
  std::vector<std::function<void()>> onClick;

  // Runs the click handlers in order, as a tap would; nothing when not interactable.
  void Click();

  void OnPointerUp(Vector2 screenPoint, bool over) override;
};
