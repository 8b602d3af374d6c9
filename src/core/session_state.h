#pragma once

#include <array>
#include <vector>

#include "core/session_types.h"
#include "platform/component.h"

// The running level's shared state: activity counters and their gates, event
// counters, the colour mask, the score and the goal counts. Every part of the
// board reads and raises these; SessionAssistant adds the level's routines.
class SessionState : public Component {
 public:
  static inline SessionState* main = nullptr;
  // Points per unit of score factor.
  static inline int scoreC = 10;

  int blockCountTotal = 0;
  int jellyCountTotal = 0;
  bool squareCombination = true;
  std::vector<Combinations> combinations;
  std::vector<PowerUps> powerups;
  int animate = 0;
  int matching = 0;
  int gravity = 0;
  // Ladybirds in flight: play goes on around them, but the board is not at
  // rest until they land.
  int flying = 0;
  // Power-ups set off that wait for a quiet board before they go off (a rainbow heart):
  // they hold nothing else, so the board is not at rest until they have gone off.
  int arming = 0;
  int lastMovementId = 0;
  int movesCount = 0;
  int swapEvent = 0;
  std::array<int, 6> countOfEachTargetCount{};
  float timeLeft = 0;
  int eventCount = 0;
  int score = 0;
  std::array<int, 6> colorMask{};
  int targetSugarDropsCount = 0;
  int creatingSugarDropsCount = 0;
  bool isPlaying = false;
  bool outOfLimit = false;
  bool reachedTheTarget = false;
  int stars = 0;
  bool targetRoutineIsOver = false;
  bool limitationRoutineIsOver = false;
  bool wait = false;
  // Levels started so far; counts raised before the last Reset are not lowered.
  int resetCount = 0;

  void Awake() override;
  void OnDestroy() override;

  // Swaps may start: nothing falls and nothing is being destroyed.
  bool CanIAnimate() const;
  // Matches may be looked for: no swap animates and nothing falls.
  bool CanIMatch() const;
  // Chips may start falling: the board is quiet, or something already falls.
  bool CanIGravity() const;
  // The board is completely at rest: nothing swaps, matches, falls, flies or waits to go off.
  bool CanIWait() const;
  void EventCounter() { ++eventCount; }
  // A fresh movement id; larger ids are more recent.
  int GetMovementID() { return ++lastMovementId; }
  int GetMovesCount() const { return movesCount; }
  // The fraction of the level's limit still left.
  float GetResource() const;
  // Puts the counters and goal counts back to the start of the current level.
  void ResetCounters();
};
