/*
 * Sets off one power-up, or one combination of two bombs, and checks exactly which cells it takes,
 * how much jelly it removes and how many bolts it draws. The parameter table supplies the board,
 * the centre cell and a drawing of the expected result. The test takes a snapshot, starts the
 * blast, runs frames until the session has stayed quiet for a while and only then compares, so
 * hits that land late are counted too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/slot.h"
#include "chips/chip.h"
#include "obstacles/jelly.h"
#include "powerups/bomb_mix_effect.h"
#include "powerups/lightning.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

using Rows = std::vector<std::string>;

// A full board of plain chips in a repeating colour pattern.
Rows Full(int width, int height) {
  // Each row starts two colours further along than the one above, so no two chips side by side or
  // one above the other share a colour and no match is ready. With width 4 the first rows read R G
  // B Y, B Y P O and P O R G.
  Rows rows;
  for (int r = 0; r < height; ++r) {
    std::string row;
    // The separator is wrapped in a std::string because adding a char to a bare literal would move
    // the pointer instead of appending.
    for (int x = 0; x < width; ++x) row += std::string(x ? " " : "") + "RGBYPO"[(x + 2 * r) % 6];
    rows.push_back(row);
  }
  return rows;
}

struct AreaCase {
  std::string name;
  Rows board;
  std::string a;  // the power-up set off, or the first bomb of a combination
  std::string b;  // the second bomb of a combination; empty for a single power-up
  // Centre of the blast, with y counted upwards: y 0 is the last string of the board, and on a
  // board of four rows y 3 is the first.
  int x, y;
  // Drawn like the board, top row first: x is a taken cell, o one left alone, # a hole.
  Rows taken;
  // Distinct bolts over the whole run, not the most seen at one time.
  int bolts;
};

// GoogleTest calls this to print a parameter, so a failure shows the case name instead of raw
// bytes.
void PrintTo(const AreaCase& c, std::ostream* os) {
  *os << c.name;
}

class BlastArea : public PowerupTest, public ::testing::WithParamInterface<AreaCase> {};

TEST_P(BlastArea, TakesExactlyItsCellsAndOneJellyLayerOfItsOwn) {
  const AreaCase& c = GetParam();
  Board(c.board);
  // Three layers tell one hit from several: one hit ends at level 2, a second would show as 1.
  Jelly* jelly = AddJelly(c.x, c.y, 3);
  Chip* bomb = c.b.empty() ? Put(c.x, c.y, c.a) : nullptr;
  Step();
  // Taken before the blast and, for a combination, before its chip is hidden, so the centre cell
  // counts as taken as well.
  const Snapshot before = Cells();
  if (bomb) {
    SetOff(bomb);
  } else {
    // As the swap hands two bombs over: the cell is emptied, then the effect is placed.
    ChipAt(c.x, c.y)->HideChip(true);
    BombMixEffect::Mix(c.a, c.b, SlotAt(c.x, c.y)->slotForChip);
  }
  // A Ref turns null once its object is gone, so a finished bolt keeps its entry in the count and
  // a later bolt is not mistaken for it.
  std::vector<Ref<Lightning>> seen;
  int quiet = 0;
  for (int frame = 0; frame < 60 * 20 && quiet < 30; ++frame) {
    Step();
    for (Lightning* bolt : Bolts())
      if (std::none_of(seen.begin(), seen.end(), [bolt](auto& r) { return r.get() == bolt; }))
        seen.push_back(bolt);
    const SessionAssistant& s = *session();
    // One busy frame resets the count, so a short pause between two stages of a blast does not
    // pass for its end.
    quiet = s.matching == 0 && s.gravity == 0 ? quiet + 1 : 0;
  }
  ASSERT_EQ(quiet, 30) << "the blast never ended";
  EXPECT_EQ(Taken(before), c.taken);
  EXPECT_EQ(jelly->level, 2);
  EXPECT_EQ(static_cast<int>(seen.size()), c.bolts);
}

// Red stands in six cells. The bomb replaces the one at (0, 3), which leaves five others to reach
// and so five bolts.
const Rows kColours{"R G B R", "G R G B", "B G R G", "R B G R"};

// Shapes are cut off at the board's edges, and a hole does not shield the cells around it. Two
// simple bombs take a 5 x 5 square plus one cell beyond the middle of each side, 29 cells in the
// open. A simple and a cross bomb take three rows and three columns; two cross bombs take a row, a
// column and both diagonals. A colour bomb alone in its colour takes just its own cell.
INSTANTIATE_TEST_SUITE_P(
    Powerups, BlastArea,
    ::testing::Values(AreaCase{"SimpleBombInACorner",
                               Full(4, 4),
                               "SimpleBomb",
                               "",
                               0,
                               0,
                               {"o o o o", "o o o o", "x x o o", "x x o o"},
                               0},
                      AreaCase{"SimpleBombBesideHoles",
                               {"R G B", "G # G", "# G B"},
                               "SimpleBomb",
                               "",
                               0,
                               1,
                               {"x x o", "x # o", "# x o"},
                               0},
                      AreaCase{"CrossBombAtAnEdge",
                               Full(5, 5),
                               "CrossBomb",
                               "",
                               0,
                               2,
                               {"x o o o o", "x o o o o", "x x x x x", "x o o o o", "x o o o o"},
                               0},
                      AreaCase{"ColorBombTakesItsColour",
                               kColours,
                               "ColorBomb",
                               "",
                               0,
                               3,
                               {"x o o x", "o x o o", "o o x o", "x o o x"},
                               5},
                      AreaCase{"ColorBombWithoutItsColour",
                               {"R G B", "G B G", "B G B"},
                               "ColorBomb",
                               "",
                               0,
                               2,
                               {"x o o", "o o o", "o o o"},
                               0},
                      AreaCase{"SimpleSimpleOnALargeBoard",
                               Full(9, 9),
                               "SimpleBomb",
                               "SimpleBomb",
                               4,
                               4,
                               {"o o o o o o o o o", "o o o o x o o o o", "o o x x x x x o o",
                                "o o x x x x x o o", "o x x x x x x x o", "o o x x x x x o o",
                                "o o x x x x x o o", "o o o o x o o o o", "o o o o o o o o o"},
                               0},
                      AreaCase{"SimpleSimpleNearACorner",
                               Full(9, 9),
                               "SimpleBomb",
                               "SimpleBomb",
                               1,
                               1,
                               {"o o o o o o o o o", "o o o o o o o o o", "o o o o o o o o o",
                                "o o o o o o o o o", "o x o o o o o o o", "x x x x o o o o o",
                                "x x x x o o o o o", "x x x x x o o o o", "x x x x o o o o o"},
                               0},
                      AreaCase{"SimpleCrossNearACorner",
                               Full(5, 5),
                               "CrossBomb",
                               "SimpleBomb",
                               1,
                               1,
                               {"x x x o o", "x x x o o", "x x x x x", "x x x x x", "x x x x x"},
                               0},
                      AreaCase{"CrossCrossInTheMiddle",
                               Full(5, 5),
                               "CrossBomb",
                               "CrossBomb",
                               2,
                               2,
                               {"x o x o x", "o x x x o", "x x x x x", "o x x x o", "x o x o x"},
                               0}),
    [](const auto& info) { return info.param.name; });

}  // namespace
