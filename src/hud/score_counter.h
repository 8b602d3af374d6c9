#pragma once

#include <cstdint>

#include "platform/component.h"
#include "platform/ref.h"
#include "platform/ui_text.h"

// The session's score as a number that counts up to it, closing a fixed share
// of the gap each second of game time and rounding up, so it lands exactly.
class ScoreCounter : public Component {
 public:
  Ref<UIText> label;
  float updateSpeed = 1;
  int32_t target = 0;
  int32_t current = 0;

  // Counts `seconds` of game time further.
  void Advance(float seconds);

  void Awake() override { label = GetComponent<UIText>(); }
  void OnEnable() override;
  void Update() override;
};
