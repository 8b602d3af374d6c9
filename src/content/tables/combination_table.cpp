#include "content/tables/combination_table.h"

std::vector<SessionAssistant::Combinations> CombinationTable() {
  // A non-square rule also fits square matches and crossed lines, so the square and
  // the crossed shapes come first; the first rule that fits is the one that counts.
  // Fields: priority, powerup, horizontal, vertical, square, minCount, tag.
  return {
      {0, "Ladybird", false, false, true, 4, ""},     // a 2 x 2 square (or bigger block)
      {1, "RainbowHeart", true, true, false, 6, ""},  // crossed lines of six chips or more
      {2, "SimpleBomb", true, true, false, 5, ""},    // an L, T or plus of five
      {3, "ColorBomb", false, false, false, 5, ""},   // five or more in a line
      {4, "CrossBomb", false, false, false, 4, ""},   // four in a line
  };
}
