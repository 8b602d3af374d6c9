#pragma once

#include <array>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui_text.h"

class GameObject;
class ModeMask;

// The colours still to collect on a colour level: one element per chip colour
// ("ColorTargetItem" + colour, where collected chips fly), showing how many of
// that colour are left and hidden once none is.
class ColorTargetBar : public Component {
 public:
  std::array<Ref<GameObject>, 6> items;
  std::array<Ref<UIText>, 6> counters;
  Ref<ModeMask> modeMask;
  int z = 0;
  bool active = true;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
};
