#pragma once

#include "powerups/powerup_logic.h"

// The colour bomb: strikes every chip on the board of its own colour, drawing
// a bolt to each first.
class ColorBomb : public PowerupLogic {
 public:
  ColorBomb() : PowerupLogic("ColorBomb", "CreateColorBomb") {}

  Color color = Color::White();  // colour of its bolts; set on the template

  Routine DestroyChipFunction() override;
  std::vector<Chip*>& GetDangeredChips(std::vector<Chip*>& stack) override;

 private:
  // The chip of (x, y) when it has the bomb's colour and the cell is not the bomb's (sx, sy).
  Chip* TargetAt(int x, int y, int sx, int sy) const;
};
