#pragma once

#include <string>

#include "platform/animation.h"
#include "platform/component.h"

// Starts its object's default clip at a chosen speed and phase; with
// `realTimeScale` the clip runs on real time, also while the game is paused.
class AnimationSpeed : public Component {
 public:
  float speed = 1;
  float offset = 0;  // phase, as a fraction of the clip's length
  bool realTimeScale = false;
  Ref<Animation> anim;
  std::string state;  // the default clip's name

  void Start() override;
  void Update() override;
};
