#include "platform/ui_button.h"

void UIButton::Click() {
  if (!IsInteractable()) return;
  // A handler may change the list (or destroy the button); run the list as it was.
  std::vector<std::function<void()>> handlers = onClick;
  for (auto& handler : handlers)
    if (handler) handler();
}

void UIButton::OnPointerUp(Vector2 /*screenPoint*/, bool over) {
  if (over) Click();
}
