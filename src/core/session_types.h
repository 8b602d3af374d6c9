#pragma once

#include <optional>
#include <string>
#include <vector>

class Chip;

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
