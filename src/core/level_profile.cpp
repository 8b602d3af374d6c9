#include "core/level_profile.h"

#include <stdexcept>
#include <string>

LevelProfile::LevelProfile() {
  slot.fill(true);
  // Chips enter along the top edge; drops are collected along the lowest stored row.
  for (int32_t x = 0; x < maxSize; ++x) {
    generator[CellIndex(x, 0)] = true;
    sugarDrop[CellIndex(x, maxSize - 1)] = true;
  }
}

std::size_t LevelProfile::CellIndex(int32_t x, int32_t r) {
  // Each coordinate is checked on its own: a column of 12 would otherwise
  // silently land on the first cell of the next row.
  if (x < 0 || x >= maxSize || r < 0 || r >= maxSize) {
    throw std::out_of_range("level cell (column " + std::to_string(x) + ", row " +
                            std::to_string(r) + ") is outside the " + std::to_string(maxSize) +
                            " x " + std::to_string(maxSize) + " level grid");
  }
  return static_cast<std::size_t>(x + maxSize * r);
}

int32_t LevelProfile::TeleportRow(int32_t code) {
  // Rounded down, also below zero.
  const int32_t n = code - 1;
  return n >= 0 ? n / maxSize : -((-n + maxSize - 1) / maxSize);
}

int32_t LevelProfile::TeleportColumn(int32_t code) {
  return code - 1 - maxSize * TeleportRow(code);
}
