#pragma once

#include <utility>
#include <vector>

#include "core/limitation.h"
#include "platform/component.h"
#include "platform/ref.h"

class GameObject;

// The booster bar: shows only the buttons offered under the level's limit.
class BoosterList : public Component {
 public:
  std::vector<std::pair<Limitation, Ref<GameObject>>> limitationPairs;

  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Refresh();
};
