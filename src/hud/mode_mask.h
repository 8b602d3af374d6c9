#pragma once

#include <vector>

#include "core/field_target.h"
#include "hud/children_mask.h"

// Shows its children only while the current level's goal is one of `visibleMask`.
class ModeMask : public ChildrenMask {
 public:
  std::vector<FieldTarget> visibleMask;

  ModeMask() = default;
  explicit ModeMask(std::vector<FieldTarget> visibleMask) : visibleMask(std::move(visibleMask)) {}

  // Whether the current level's goal is one of `visibleMask`; false with no level chosen.
  bool Shows() const;
  void Refresh() { SetVisible(Shows()); }

  void OnEnable() override { Refresh(); }
};
