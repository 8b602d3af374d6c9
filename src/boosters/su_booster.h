#pragma once

#include <string>
#include <utility>

#include "platform/component.h"

// A start-up booster at play: paid when it starts, then adds its power-ups in `total`
// waves spread over the level's limit: the first at once, the next each time the share of
// the limit left falls below (waves to come) / `total`.
class SUBooster : public Component {
 public:
  SUBooster(std::string itemId, int total) : itemId(std::move(itemId)), total(total) {}

  std::string itemId;
  int total;
  // Waves still to come.
  int count = 0;

  void Start() override;

 protected:
  // One wave's power-ups.
  virtual Routine Wave() = 0;

 private:
  Routine Waves();
};
