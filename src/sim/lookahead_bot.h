#pragma once

#include "board/field.h"
#include "sim/bots.h"

// Tries every legal move on a copy of the board's cell grids, lets the cascade
// settle there (lines of three or more clear, chips fall straight down, the
// unknown chips that would come in match nothing) and plays the move whose
// outcome is best for the level's goal: cleared jelly and hit blocks for those
// goals, chips of the wanted colours for a colour goal, cleared chips always,
// and the move search's own potential for the power-ups it would make.
class LookaheadBot : public Bot {
 public:
  const Move& Choose(const std::vector<Move>& moves, std::mt19937_64& random) override;

  // The value of playing `move` on `field`, as above; the field is changed.
  static int Outcome(Field& field, const Move& move);
};
