#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/cell_codes.h"  // the codes the grids hold
#include "core/field_target.h"
#include "core/limitation.h"

// One level: board size and cell contents, colours, goal, limit and star scores.
// Cell grids are 12 x 12; the cell of column x and stored row r (row 0 is the top
// row of the board) is at index x + 12 * r. Play never changes a profile.
class LevelProfile {
 public:
  static constexpr int32_t maxSize = 12;
  static constexpr std::size_t cellCount = maxSize * maxSize;
  static constexpr std::size_t colorCount = 6;

  template <typename T>
  using Grid = std::array<T, cellCount>;

  // The level being played or just chosen; empty before any choice.
  inline static std::shared_ptr<LevelProfile> main;

  LevelProfile();

  int32_t levelID = 0;
  int32_t level = 0;
  int32_t width = 9;
  int32_t height = 9;
  int32_t chipCount = 6;
  int32_t targetColorCount = 30;
  int32_t targetSugarDropsCount = 0;
  int32_t firstStarScore = 100;
  int32_t secondStarScore = 200;
  int32_t thirdStarScore = 300;
  float buttonPortion = 0;
  FieldTarget target = FieldTarget::None;
  Limitation limitation = Limitation::Moves;
  int32_t moveCount = 30;
  int32_t duration = 100;
  std::array<int32_t, colorCount> countOfEachTargetCount{};
  Grid<bool> slot;
  Grid<int32_t> gravity{};
  Grid<bool> generator{};
  Grid<int32_t> teleport{};
  Grid<bool> sugarDrop{};
  Grid<int32_t> chip{};
  Grid<int32_t> jelly{};
  Grid<int32_t> block{};
  Grid<int32_t> powerup{};
  Grid<bool> wallV{};
  Grid<bool> wallH{};

  bool operator==(const LevelProfile&) const = default;

  // Index of cell (x, r); throws std::out_of_range outside the 12 x 12 grid.
  static std::size_t CellIndex(int32_t x, int32_t r);
  // The teleport code that names cell (x, r) as a target.
  static int32_t TeleportCode(int32_t x, int32_t r) {
    return 1 + static_cast<int32_t>(CellIndex(x, r));
  }
  // Column and stored row named by a teleport code (code 0 names column 11, row -1).
  static int32_t TeleportColumn(int32_t code);
  static int32_t TeleportRow(int32_t code);

  // Cell accessors: one pair per grid, each throws std::out_of_range off the grid.
  bool GetSlot(int32_t x, int32_t r) const { return slot[CellIndex(x, r)]; }
  void SetSlot(int32_t x, int32_t r, bool v) { slot[CellIndex(x, r)] = v; }
  int32_t GetGravity(int32_t x, int32_t r) const { return gravity[CellIndex(x, r)]; }
  void SetGravity(int32_t x, int32_t r, int32_t v) { gravity[CellIndex(x, r)] = v; }
  bool GetGenerator(int32_t x, int32_t r) const { return generator[CellIndex(x, r)]; }
  void SetGenerator(int32_t x, int32_t r, bool v) { generator[CellIndex(x, r)] = v; }
  int32_t GetTeleport(int32_t x, int32_t r) const { return teleport[CellIndex(x, r)]; }
  void SetTeleport(int32_t x, int32_t r, int32_t v) { teleport[CellIndex(x, r)] = v; }
  bool GetSugarDrop(int32_t x, int32_t r) const { return sugarDrop[CellIndex(x, r)]; }
  void SetSugarDrop(int32_t x, int32_t r, bool v) { sugarDrop[CellIndex(x, r)] = v; }
  int32_t GetChip(int32_t x, int32_t r) const { return chip[CellIndex(x, r)]; }
  void SetChip(int32_t x, int32_t r, int32_t v) { chip[CellIndex(x, r)] = v; }
  int32_t GetJelly(int32_t x, int32_t r) const { return jelly[CellIndex(x, r)]; }
  void SetJelly(int32_t x, int32_t r, int32_t v) { jelly[CellIndex(x, r)] = v; }
  int32_t GetBlock(int32_t x, int32_t r) const { return block[CellIndex(x, r)]; }
  void SetBlock(int32_t x, int32_t r, int32_t v) { block[CellIndex(x, r)] = v; }
  int32_t GetPowerup(int32_t x, int32_t r) const { return powerup[CellIndex(x, r)]; }
  void SetPowerup(int32_t x, int32_t r, int32_t v) { powerup[CellIndex(x, r)] = v; }
  bool GetWallV(int32_t x, int32_t r) const { return wallV[CellIndex(x, r)]; }
  void SetWallV(int32_t x, int32_t r, bool v) { wallV[CellIndex(x, r)] = v; }
  bool GetWallH(int32_t x, int32_t r) const { return wallH[CellIndex(x, r)]; }
  void SetWallH(int32_t x, int32_t r, bool v) { wallH[CellIndex(x, r)] = v; }
};
