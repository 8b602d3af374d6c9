#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/field_target.h"
#include "board/limitation.h"
#include "platform/component.h"
#include "platform/ref.h"

class Chip;
class Slot;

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

  // One possible swap of two neighbouring cells, found by the move search.
  struct Move {
    int fromX = 0;  // the left cell of a horizontal pair, the lower one of a vertical pair
    int fromY = 0;
    int toX = 0;
    int toY = 0;
    std::optional<Solution> solution;  // the better match the swap would make
    int potencial = 0;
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

  // Every swap of two neighbouring chips that would make a match, or that pairs two special
  // chips, in board order.
  std::vector<Move> FindMoves();
  // Exchanges the chips of the move's two cells in their holders; nothing moves on screen.
  void AnalizSwap(const Move& move);
  // Flashes the chips of the match one random possible move would make.
  void ShowHint();
  // Shows a hint after each event once the board has rested for a while.
  Routine ShowingHintRoutine();
  // Rearranges the board when it has no move, or always when `f`.
  Routine Shuffle(bool f);
  // One random rearrangement of the chips of `slots`; sugar drops and covered chips stay.
  void RawShuffle(const std::vector<Slot*>& slots);
  // Checks for a board without moves once after each event, when the board has settled.
  Routine ShuffleRoutine();

  // The goal routine: decides that the goal is reached, or that the limit ended without it.
  Routine TargetSession(std::function<bool()> condition);
  // The limit of a moves level, with the out-of-moves pause.
  Routine MovesLimitation();
  // The clock of a time level, with the out-of-time pause.
  Routine TimeLimitation();
  // Waits for the goal or the limit and runs the win or the loss.
  Routine BaseSession();
  // Turns the moves or seconds left into bombs and detonates every power-up.
  Routine BurnLastMovesToPowerups();
  // Detonates the power-ups on the board one at a time until none is left.
  Routine CollapseAllPowerups();
  // Every chip on the board carrying a power-up logic.
  std::vector<Chip*> FindPowerups();
  // Gives the life back, opens the next level, keeps the best score and shows the win.
  Routine YouWin();
  // The level is lost.
  void ShowLosePopup();
  // Shows the win page, or its best-score variant when the score beats the stored best.
  void ShowYouWinPopup();
  // Spends a "move" item for five more moves and goes on playing.
  void AddExtraMoves();
  // Spends a "time" item for fifteen more seconds and goes on playing.
  void AddExtraTime();
  // Ends the out-of-limit pause, with or without an extra.
  void Continue();
  // Leaves the level for the level map.
  void Quit();
  Routine QuitCoroutine();
  // Leaves the board and opens the start popup of `level`.
  Routine PlayLevelRoutine(int level);
  void PlayNextLevel();
  void RestartLevel();
  // Grows the weeds after each player move that broke none.
  Routine IllnessRoutine();
  // The goal's name as shown to the player.
  std::string GetTargetModeName() const;

 private:
  void ShowPage(const std::string& page) const;
  // Shows `page` once no panel animates, so the request is not dropped.
  Routine ShowPageWhenCalm(std::string page);
  // Spends one `item`; false when playing has ended or none is left.
  bool SpendExtra(const std::string& item);
  // Waits for the board to rest and for every destruction to finish, then offers extras.
  Routine OutOfLimit();
  // The shuffle's shrink and shake of the board, or its growing back.
  Routine ShrinkBoard(bool grow);
};
