#include "boosters/booster_shake.h"

#include "boosters/booster_support.h"
#include "platform/scope_exit.h"
#include "session/session_assistant.h"

void BoosterShake::BoosterActivate() {
  if (busy) return;
  StartRoutine(CreatingBombs());
}

bool BoosterShake::OnMessage(std::string_view name) {
  if (name != "BoosterActivate") return false;
  BoosterActivate();
  return true;
}

Routine BoosterShake::CreatingBombs() {
  busy = true;
  // A shuffle stopped half-way (its button hidden) must not keep every later one out.
  const ScopeExit done{[] { busy = false; }};
  co_await BoosterSupport::WaitForStillBoard(0.1f);
  if (!SessionAssistant::main) co_return;
  co_await SessionAssistant::main->Shuffle(true);
  BoosterSupport::Spend(kItem);
}
