#pragma once

#include <vector>

#include "core/limitation.h"
#include "hud/children_mask.h"

// Shows its children only while the current level's limit is one of `visibleMask`.
class LimitationMask : public ChildrenMask {
 public:
  std::vector<Limitation> visibleMask;

  LimitationMask() = default;
  explicit LimitationMask(std::vector<Limitation> visibleMask)
      : visibleMask(std::move(visibleMask)) {}

  void Refresh();

  void OnEnable() override { Refresh(); }
};
