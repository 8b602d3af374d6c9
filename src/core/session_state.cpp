/*
 * Turns the activity counters into yes-or-no gates for swapping, matching, falling and waiting,
 * all of them closed while isPlaying is false. ResetCounters zeroes the counters and leaves
 * isPlaying false, so play must be switched on after it.
 */
#include "core/session_state.h"

#include "core/level_profile.h"

void SessionState::Awake() {
  main = this;
}

void SessionState::OnDestroy() {
  // A session that has already been replaced must not clear the pointer to its successor.
  if (main == this) main = nullptr;
}

bool SessionState::CanIAnimate() const {
  // `animate` is left out on purpose of the gate: one swap under way does not block another.
  return isPlaying && gravity == 0 && matching == 0;
}

bool SessionState::CanIMatch() const {
  return isPlaying && animate == 0 && gravity == 0;
}

bool SessionState::CanIGravity() const {
  // Once something falls, more chips may join in even while a swap or a match holds its counter.
  return isPlaying && ((animate == 0 && matching == 0) || gravity > 0);
}

bool SessionState::CanIWait() const {
  return isPlaying && animate == 0 && matching == 0 && gravity == 0 && flying == 0 && arming == 0;
}

float SessionState::GetResource() const {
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

void SessionState::ResetCounters() {
  // Makes every CounterHold raised earlier stale: one taken at count 3 and released at count 4
  // leaves the zeroed counter alone instead of taking it to -1.
  resetCount += 1;
  animate = 0;
  gravity = 0;
  flying = 0;
  arming = 0;
  matching = 0;
  stars = 0;
  eventCount = 0;
  lastMovementId = 0;
  swapEvent = 0;
  score = 0;
  isPlaying = false;
  movesCount = LevelProfile::main ? LevelProfile::main->moveCount : 0;
  timeLeft = LevelProfile::main ? static_cast<float>(LevelProfile::main->duration) : 0;
  countOfEachTargetCount = {};
  reachedTheTarget = false;
  outOfLimit = false;
  targetRoutineIsOver = false;
  limitationRoutineIsOver = false;
}
