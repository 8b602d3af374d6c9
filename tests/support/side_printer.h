#pragma once

#include <array>
#include <ostream>
#include <string_view>

#include "core/side.h"

// Test output names a side ("TopRight") instead of its number.
inline void PrintTo(Side side, std::ostream* os) {
  constexpr std::array<std::string_view, 9> kNames{
      "Null", "Top", "Bottom", "Right", "Left", "TopRight", "TopLeft", "BottomRight", "BottomLeft"};
  const auto i = static_cast<std::size_t>(side);
  if (i < kNames.size())
    *os << kNames[i];
  else
    *os << "Side(" << static_cast<int>(side) << ")";
}
