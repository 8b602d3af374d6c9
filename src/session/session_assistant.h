#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/field_target.h"
#include "core/limitation.h"
#include "core/session_state.h"
#include "platform/component.h"
#include "platform/ref.h"

class Chip;
class Slot;

// The running level: its routines (goal, limit, matching, hints, shuffles,
// weeds, the end of the level) over the shared state of SessionState.
class SessionAssistant : public SessionState {
 public:
  using Solution = ::Solution;
  using Combinations = ::Combinations;
  using Move = ::Move;
  using PowerUps = ::PowerUps;

  static inline SessionAssistant* main = nullptr;

  void Awake() override;
  void OnDestroy() override;
  // Shows the pause page when the game is paused or resumed during play.
  void OnApplicationPause(bool paused) override;

  // Puts the session back to the start of a level.
  static void Reset();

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
  // The moves whose swap stands, by a match or a combining pair: two special chips that
  // do neither are swapped back, so a board with only those has no move to play.
  std::vector<Move> FindStandingMoves();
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
  // The board glides off and goes, then the loss page shows.
  Routine LoseLevel();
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
  // Ends the out-of-limit pause without an extra: the offer stays until the loss
  // page replaces it, so the board does not show again in between.
  void GiveUp();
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
