#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/field_target.h"
#include "board/limitation.h"
#include "platform/component.h"
#include "platform/ref.h"

class Chip;

// The running level: activity counters and their gates, event counters, the
// colour mask, the score, and the match tables set on the scene object.
class SessionAssistant : public Component {
 public:
  // One match found on the board.
  struct Solution {
    int count = 0;
    int potential = 0;
    int id = 0;
    std::vector<Chip*> chips;  // the analysed slot's chip first; valid within one pass
    int x = 0;
    int y = 0;
    bool v = false;
    bool h = false;
    bool q = false;
  };

  // A rule of the combination table: which match shape leaves which power-up.
  struct Combinations {
    int priority = 0;
    std::string powerup;
    bool horizontal = true;
    bool vertical = true;
    bool square = false;
    int minCount = 4;
    std::string tag;
  };

  // An entry of the power-up catalogue.
  struct PowerUps {
    std::string name;
    std::string contentName;
    bool color = true;
    int levelEditorID = 0;
    std::string levelEditorName;
  };

  static inline SessionAssistant* main = nullptr;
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
  // Shows the pause page when the game is paused or resumed during play.
  void OnApplicationPause(bool paused) override;

  // Puts the session back to the start of a level.
  static void Reset();
  // Swaps may start: nothing falls and nothing is being destroyed.
  bool CanIAnimate() const;
  // Matches may be looked for: no swap animates and nothing falls.
  bool CanIMatch() const;
  // Chips may start falling: the board is quiet, or something already falls.
  bool CanIGravity() const;
  // The board is completely at rest.
  bool CanIWait() const;
  void EventCounter() { ++eventCount; }
  // A fresh movement id; larger ids are more recent.
  int GetMovementID() { return ++lastMovementId; }
  int GetMovesCount() const { return movesCount; }
  // The fraction of the level's limit still left.
  float GetResource() const;

  // Starts play on the board just built: the goal preparations and the session's routines.
  void StartSession(FieldTarget sessionType, Limitation limitationType);

  // Every line and square match of the board, slot by slot.
  std::vector<Solution> FindSolutions();
  // Destroys a non-overlapping set of the solutions, scores them and leaves power-ups.
  void MatchSolutions(std::vector<Solution> solutions);
  // The matching loop: a pass after every new movement on the board.
  Routine FindingSolutionsRoutine();
};
