#pragma once

#include "platform/component.h"

// The boosters' manager: hands the board builder the start-up boosters equipped on the
// level's popup.
class BoosterAssistant : public Component {
 public:
  static inline BoosterAssistant* main = nullptr;

  void Awake() override;
  void OnDestroy() override;
};
