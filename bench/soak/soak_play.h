#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/level_profile.h"

// One whole level played by a bot through real drags on the headless game:
// the game's best move whenever the board rests, "Give up" when the moves run
// out, until a result page shows.
struct SoakPlay {
  enum class Outcome { Won, Lost, Stalled };

  Outcome outcome = Outcome::Stalled;
  int moves = 0;  // drags made
  // What was left of the limit when it ended: moves, or whole seconds on a time level
  // (whose moves count is not the limit and runs below zero).
  int limitLeft = 0;
  bool timeLimit = false;
  bool lostWithMovesLeft = false;
  int frozenAtRest = 0;    // rests that found a chip held in place for good
  int holesAtRest = 0;     // rests that found a cell with gravity and no chip
  int countersAtRest = 0;  // stretches of a still board with a counter held
  std::string stall;       // what stalled, when it did
  std::string where;       // the first cell found frozen or empty at rest

  bool Failed() const {
    return outcome == Outcome::Stalled || lostWithMovesLeft || frozenAtRest > 0 ||
           holesAtRest > 0 || countersAtRest > 0;
  }

  // A whole level gets twenty minutes of game time.
  static constexpr int kLevelFrames = 20 * 60 * 60;

  // Plays level `level` (1-based) of `levels` with the game seeded by `seed`,
  // for at most `frames` frames (a play cut short by them counts as stalled).
  static SoakPlay Run(const std::vector<LevelProfile>& levels, int level, uint64_t seed,
                      int frames = kLevelFrames);
};
