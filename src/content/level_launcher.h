#pragma once

#include "platform/component.h"

// Starts one level as soon as the game is up, instead of the level map (the
// game's --level option). Waits until the opening panels have settled. On the
// very first start it stands in for the first-start routine, which would
// start level 1: the player still gets full lives.
class LevelLauncher : public Component {
 public:
  explicit LevelLauncher(int level) : level(level) {}

  int level;

  void Awake() override;
  void Start() override;

 private:
  Routine Launch();
  bool firstStart_ = false;
};
