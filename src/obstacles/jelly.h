#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"

class Slot;

// A layer under a cell, worn away by hits on the cell.
class Jelly : public Component {
 public:
  int32_t level = 1;  // layers left
  bool destroying = false;

  bool OnMessage(std::string_view name) override;
  // Takes one hit.
  virtual void JellyCrush();
  // What a hit on `slot` is worth for a jelly goal.
  static int32_t GetPotention(Slot* slot);
};
