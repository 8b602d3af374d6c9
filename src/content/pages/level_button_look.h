#pragma once

#include <functional>

#include "platform/component.h"
#include "platform/ref.h"

class UIImage;

// A level-list button that looks locked (dimmed, with a padlock) until the
// player has reached its level.
class LevelButtonLook : public Component {
 public:
  LevelButtonLook(int level, std::function<int()> reachedLevel)
      : level(level), reachedLevel(std::move(reachedLevel)) {}

  int level;
  std::function<int()> reachedLevel;
  Ref<UIImage> face;
  Ref<GameObject> padlock;
  Ref<GameObject> number;  // shown only once the level is open

  bool locked() const { return level > reachedLevel(); }
  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};
