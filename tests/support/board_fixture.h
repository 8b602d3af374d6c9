#pragma once

#include <string>
#include <vector>

#include "content/board_managers.h"
#include "core/level_profile.h"
#include "support/engine_fixture.h"
#include "support/side_printer.h"

class Chip;
class Slot;

// The game scene's board managers on a fresh engine, with boards drawn as text.
//
//   Board({"R R G",
//          "G B R",
//          "R R B"});        // chips of exact colours, at rest in their cells
//   auto found = session()->FindSolutions();
//
// A drawing has one cell per word, top row first: '#' no cell, '.' an empty
// cell, R G B Y P O a plain chip of that colour, S a stone, * a wildcard
// (id 10), ? a random first chip, a to f the level's colours 1 to 6 (through
// the play's colour mask); a trailing 'g' marks a generator ("Rg", ".g").
//
// A level shaped as drawn: cells, generators, random and level-colour chip
// codes; other cells hold no chip.
LevelProfile LevelDrawing(const std::vector<std::string>& rows);

// Forgets the board, the registered levels and the chosen level a test leaves behind.

class BoardTest : public EngineTest {
 protected:
  explicit BoardTest(uint64_t seed = 1);

  // Templates a test adds to the board's own (obstacles, power-ups of its own).
  virtual std::vector<ContentAssistantItem> ExtraTemplates() { return {}; }
  void SetUp() override;

  static LevelProfile Layout(const std::vector<std::string>& rows) { return LevelDrawing(rows); }
  // Builds the board of `level` (frame by frame) without starting play.
  void Build(const LevelProfile& level);
  // Puts the drawn chips into their cells, exactly and at rest.
  void Place(const std::vector<std::string>& rows);
  // Makes a chip just put into its cell rest there, as if it had landed.
  static void Rest(Chip* chip);
  // Layout, Build and Place, then play with the session's routines off (`routines` false)
  // or on.
  void Board(const std::vector<std::string>& rows, bool routines = false);
  // Starts play: the whole session when `routines`, else only the playing flag.
  void Play(bool routines);
  // The board's chips drawn as in a layout ('.' empty, '#' no cell).
  std::vector<std::string> Drawing() const;

  SessionAssistant* session() const { return managers.session; }
  FieldAssistant* fields() const { return managers.field; }
  static Slot* SlotAt(int x, int y);
  static Chip* ChipAt(int x, int y);
  // No chip moves, is being destroyed, is held in place or is being pushed.
  bool ChipsAtRest();
  // Every chip sits in a cell that holds it, at its centre, and the chip grid says so.
  void ExpectChipsHeld();
  // Steps until the board rests (no counter raised for `quiet` frames); false on timeout.
  bool Settle(int quiet = 30, int maxFrames = 60 * 60);

  BoardManagers managers;
};
