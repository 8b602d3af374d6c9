#pragma once

#include <cstdint>

// The goal of a level.
enum class FieldTarget : int32_t {
  None = 0,       // reach the score of the first star
  Jelly = 1,      // clear all jelly
  Block = 2,      // crush all blocks
  Color = 3,      // collect the required chips of each colour
  SugarDrop = 4,  // bring the sugar drops down to the collecting cells
};
