/*
 * Turns the activation message into a session routine that waits, shuffles and then pays, with one
 * `busy` flag shared by all instances.
 */
#include "boosters/booster_shake.h"

#include "boosters/booster_support.h"
#include "platform/scope_exit.h"
#include "session/session_assistant.h"

void BoosterShake::BoosterActivate() {
  if (busy || !SessionAssistant::main) return;
  SessionAssistant::main->StartRoutine(CreatingBombs());
}

bool BoosterShake::OnMessage(std::string_view name) {
  if (name != "BoosterActivate") return false;
  BoosterActivate();
  return true;
}

Routine BoosterShake::CreatingBombs() {
  busy = true;
  // Clears the flag on the early return too; left set, it would block every later press.
  const ScopeExit done{[] { busy = false; }};
  co_await BoosterSupport::WaitForStillBoard(0.1f);
  SessionAssistant* session = SessionAssistant::main;
  if (!session) co_return;
  co_await session->Shuffle(true);
  BoosterSupport::Spend(kItem);
}
