#pragma once

#include <string>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui_text.h"

class LevelProfile;

// The level popups' sentence about the chosen level: its goal, then its limit.
class TargetDescriptionDisplay : public Component {
 public:
  Ref<UIText> text;

  // The goal sentence, a space and the limit sentence of `level`.
  static std::string Describe(const LevelProfile& level);

  void Awake() override { text = GetComponent<UIText>(); }
  void OnEnable() override;
};
