#pragma once

#include <cstdint>

// The eight neighbour directions of a board cell, plus Null.
enum class Side : int32_t {
  Null = 0,
  Top = 1,
  Bottom = 2,
  Right = 3,
  Left = 4,
  TopRight = 5,
  TopLeft = 6,
  BottomRight = 7,
  BottomLeft = 8,
};

// A cell position (or any integer pair).
struct int2 {
  int32_t x = 0;
  int32_t y = 0;
  constexpr bool operator==(const int2&) const = default;
};
