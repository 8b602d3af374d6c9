#pragma once

#include <cstdint>
#include <string>

#include "platform/component.h"

class ParticleSystem;

// On particle effect templates: draws them in their layer, hangs them under
// the board and removes them once their particles have died out.
class ParticleEffect : public Component {
 public:
  Ref<ParticleSystem> ps;
  std::string sortingLayer = "Default";
  int32_t sortingOrder = 0;
  bool killAfterLifetime = true;

  void Start() override;

 private:
  Routine KillAfterLifetime(float seconds);
};
