#pragma once

#include "platform/component.h"

// Destroys its object a while after it starts: fire-and-forget effects.
class TimedDestroy : public Component {
 public:
  explicit TimedDestroy(float seconds = 1) : seconds(seconds) {}
  float seconds;
  void Start() override;
  void Update() override;

 private:
  float startedAt_ = 0;
};
