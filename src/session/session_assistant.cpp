#include "session/session_assistant.h"

#include <algorithm>

#include "board/board_hooks.h"
#include "board/level_profile.h"
#include "session/animation_assistant.h"

void SessionAssistant::Awake() {
  main = this;
  std::sort(combinations.begin(), combinations.end(),
            [](const Combinations& a, const Combinations& b) { return a.priority < b.priority; });
}

void SessionAssistant::OnDestroy() {
  if (main == this) main = nullptr;
}

void SessionAssistant::OnApplicationPause(bool /*paused*/) {
  if (isPlaying) BoardHooks::ShowPage("Pause");
}

void SessionAssistant::Reset() {
  SessionAssistant& s = *main;
  s.resetCount += 1;
  s.animate = 0;
  s.gravity = 0;
  s.matching = 0;
  s.stars = 0;
  s.eventCount = 0;
  s.lastMovementId = 0;
  s.swapEvent = 0;
  s.score = 0;
  s.isPlaying = false;
  s.movesCount = LevelProfile::main ? LevelProfile::main->moveCount : 0;
  s.timeLeft = LevelProfile::main ? static_cast<float>(LevelProfile::main->duration) : 0;
  s.countOfEachTargetCount = {};
  s.reachedTheTarget = false;
  s.outOfLimit = false;
  s.targetRoutineIsOver = false;
  s.limitationRoutineIsOver = false;
  if (AnimationAssistant::main) AnimationAssistant::main->iteraction = true;
}

bool SessionAssistant::CanIAnimate() const {
  return isPlaying && gravity == 0 && matching == 0;
}

bool SessionAssistant::CanIMatch() const {
  return isPlaying && animate == 0 && gravity == 0;
}

bool SessionAssistant::CanIGravity() const {
  return isPlaying && ((animate == 0 && matching == 0) || gravity > 0);
}

bool SessionAssistant::CanIWait() const {
  return isPlaying && animate == 0 && matching == 0 && gravity == 0;
}

float SessionAssistant::GetResource() const {
  if (!LevelProfile::main) return 1;
  const LevelProfile& level = *LevelProfile::main;
  // A level that starts with no limit at all has nothing left, not a non-number.
  switch (level.limitation) {
    case Limitation::Time:
      return level.duration > 0 ? timeLeft / static_cast<float>(level.duration) : 0;
    case Limitation::Moves:
      return level.moveCount > 0
                 ? static_cast<float>(movesCount) / static_cast<float>(level.moveCount)
                 : 0;
  }
  return 1;
}
