#include "boosters/su_booster.h"

#include <algorithm>

#include "boosters/booster_support.h"
#include "boosters/su_booster_button.h"
#include "session/session_assistant.h"

namespace {
// A share exactly on a wave's mark (15 of 20 moves at 3/4) is still above it, whatever the
// float division rounds to.
constexpr float kMarkTolerance = 1e-4f;
}  // namespace

void SUBooster::Start() {
  BoosterSupport::Spend(itemId.c_str());
  std::erase(SUBoosterButton::bag, itemId);
  StartRoutine(Waves());
}

Routine SUBooster::Waves() {
  count = total;
  for (;;) {
    co_await Wave();
    count -= 1;
    if (count <= 0) co_return;
    while (SessionAssistant::main &&
           SessionAssistant::main->GetResource() * static_cast<float>(total) >=
               static_cast<float>(count) - kMarkTolerance)
      co_await NextFrame{};
  }
}
