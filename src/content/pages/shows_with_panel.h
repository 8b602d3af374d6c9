#pragma once

#include "platform/component.h"
#include "platform/ref.h"

// Switches an object of the world on while its panel shows and off when it
// goes: the level map lives beside the interface, not inside it.
class ShowsWithPanel : public Component {
 public:
  explicit ShowsWithPanel(GameObject* target) : target(target) {}

  Ref<GameObject> target;

  void OnEnable() override;
  void OnDisable() override;
};
