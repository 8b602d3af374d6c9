#pragma once

#include <cstdint>

// The limit of a level.
enum class Limitation : int32_t {
  Moves = 0,  // a number of moves
  Time = 1,   // a number of seconds
};
