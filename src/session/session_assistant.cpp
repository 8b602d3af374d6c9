/*
 * Ties the session to the board code: Awake publishes the instance and installs the hooks through
 * which resets, starts and score awards arrive, and OnDestroy withdraws them.
 */
#include "session/session_assistant.h"

#include <algorithm>

#include "board/board_hooks.h"
#include "core/level_profile.h"
#include "screens/ui_assistant.h"
#include "session/animation_assistant.h"
#include "session/scoring.h"

void SessionAssistant::Awake() {
  SessionState::Awake();
  main = this;
  BoardHooks::resetSession = [] { Reset(); };
  BoardHooks::startSession = [](FieldTarget target, Limitation limitation) {
    if (main) main->StartSession(target, limitation);
  };
  BoardHooks::awardScore = [](float factor, Vector3 position, int colorID) {
    return AwardScore(factor, position, colorID);
  };
  // Ascending, so priority 1 stands before 2; entries of equal priority may end up in either
  // order.
  std::sort(combinations.begin(), combinations.end(),
            [](const Combinations& a, const Combinations& b) { return a.priority < b.priority; });
}

void SessionAssistant::OnDestroy() {
  SessionState::OnDestroy();
  // If another session has taken over `main`, the hooks now serve it and must stay.
  if (main != this) return;
  main = nullptr;
  BoardHooks::resetSession = nullptr;
  BoardHooks::startSession = nullptr;
  BoardHooks::awardScore = nullptr;
}

void SessionAssistant::OnApplicationPause(bool /*paused*/) {
  if (isPlaying) UIAssistant::Show("Pause");
}

void SessionAssistant::Reset() {
  main->ResetCounters();
  // A win leaves `iteraction` false, which would refuse swaps in the next level.
  if (AnimationAssistant::main) AnimationAssistant::main->iteraction = true;
}
