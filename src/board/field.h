#pragma once

#include <cstdint>
#include <vector>

// A grid of board cells addressed [x, y], y = 0 being the bottom row.
template <typename T>
class FieldGrid {
 public:
  FieldGrid() = default;
  FieldGrid(int width, int height)
      : width_(width), cells_(static_cast<std::size_t>(width * height)) {}
  T& operator()(int x, int y) { return cells_[x + width_ * y].value; }
  const T& operator()(int x, int y) const { return cells_[x + width_ * y].value; }

 private:
  struct Cell {
    T value;  // wrapped so that a bool grid holds real bools
  };
  int width_ = 0;
  std::vector<Cell> cells_;
};

// The board being played: its size and cell grids, built from the level.
class Field {
 public:
  Field(int width, int height);

  int width = 0;
  int height = 0;
  int chipCount = 0;
  FieldGrid<bool> slots;
  FieldGrid<int32_t> teleport;
  FieldGrid<bool> generator;
  FieldGrid<bool> sugarDrop;
  FieldGrid<int32_t> chips;
  FieldGrid<int32_t> powerUps;
  FieldGrid<int32_t> blocks;
  FieldGrid<int32_t> jellies;
  FieldGrid<bool> wallsH;
  FieldGrid<bool> wallsV;
  // Cells whose pre-placed power-up matches every colour: a first chip must not
  // complete a line through one.
  FieldGrid<bool> matchesAny;

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  // The cell has a slot; false outside the board.
  bool GetSlot(int x, int y) const { return Inside(x, y) && slots(x, y); }
  // The chip id (or level code) of the cell; 0 outside the board.
  int32_t GetChip(int x, int y) const { return Inside(x, y) ? chips(x, y) : 0; }
  // Turns the level's chip codes into chip ids and draws the colour mask.
  void FirstChipGeneration();
  // Draws a random colour code for the cell, unlike its straight neighbours when
  // `unmatching`, and unlike the chip beyond a neighbour that matches every colour.
  void NewRandomChip(int x, int y, bool unmatching);
};
