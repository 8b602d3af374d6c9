/*
 * Checks the level files of SUGAR_LEVELS_DIR, and the JSON example in their README, for faults
 * that would spoil play, without running the game. PlayProblems reads one LevelProfile and returns
 * a text for each fault; it follows chips from cell to cell through NextCell, which falls back on
 * FallTarget. The level tests turn each text into a test failure. The last test feeds PlayProblems
 * broken profiles, so a check that has gone blind is noticed too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/level_file.h"

namespace {

// The defaulted comparison gives cells the order std::set needs. Row r counts downwards: gravity 0
// adds one to it.
struct Cell {
  int32_t x, r;
  auto operator<=>(const Cell&) const = default;
};

std::string Name(Cell c) {
  return "(column " + std::to_string(c.x) + ", row " + std::to_string(c.r) + ")";
}

// The range tests stand before GetSlot, so a cell outside the width and height is never looked up.
bool OnBoard(const LevelProfile& p, Cell c) {
  return c.x >= 0 && c.r >= 0 && c.x < p.width && c.r < p.height && p.GetSlot(c.x, c.r);
}

// The cell a chip falls into from `c`, if nothing stands in the way.
std::optional<Cell> FallTarget(const LevelProfile& p, Cell c) {
  Cell next = c;
  bool wall = false;
  // Gravity 0 to 3 is down, left, up, right. A cell's own walls are the ones below it and on its
  // right, so a fall left or up must ask the neighbour: from column 3 leftwards the wall is
  // GetWallV(2, r).
  switch (p.GetGravity(c.x, c.r)) {
    case 0:
      next.r += 1;
      wall = p.GetWallH(c.x, c.r);
      break;
    case 1:
      next.x -= 1;
      wall = next.x >= 0 && p.GetWallV(next.x, c.r);
      break;
    case 2:
      next.r -= 1;
      wall = next.r >= 0 && p.GetWallH(c.x, next.r);
      break;
    case 3:
      next.x += 1;
      wall = p.GetWallV(c.x, c.r);
      break;
  }
  // A hole in the board stops a fall just as the edge does; only a teleport carries chips across
  // it.
  if (wall || !OnBoard(p, next)) return std::nullopt;
  return next;
}

// Where a chip resting in `c` goes next: through its teleport, or on by its fall.
std::optional<Cell> NextCell(const LevelProfile& p, Cell c) {
  // A teleport goes before the fall. One that leads off the board is passed over here, and
  // PlayProblems reports it by itself.
  if (const int32_t code = p.GetTeleport(c.x, c.r); code > 0) {
    const Cell target{LevelProfile::TeleportColumn(code), LevelProfile::TeleportRow(code)};
    if (OnBoard(p, target)) return target;
  }
  return FallTarget(p, c);
}

// What would make the level unplayable or senseless; empty for a good level.
std::vector<std::string> PlayProblems(const LevelProfile& p) {
  std::vector<std::string> problems;
  const auto problem = [&](const std::string& text) { problems.push_back(text); };
  if (p.chipCount < 5) problem("fewer than 5 colours: first chips may be forced into lines");
  // Equal scores pass, so 100, 100, 300 is accepted, while a first score of 0 is not.
  if (!(0 < p.firstStarScore && p.firstStarScore <= p.secondStarScore &&
        p.secondStarScore <= p.thirdStarScore)) {
    problem("star scores are not rising");
  }
  if ((p.limitation == Limitation::Moves ? p.moveCount : p.duration) < 1) problem("no limit");
  if (p.target == FieldTarget::Color) {
    int32_t total = 0;
    for (std::size_t i = 0; i < p.countOfEachTargetCount.size(); ++i) {
      total += p.countOfEachTargetCount[i];
      // The index counts from 0 and the message from 1: with four chips in play, a count at index
      // 4 is reported as colour 5.
      if (p.countOfEachTargetCount[i] > 0 && static_cast<int32_t>(i) >= p.chipCount) {
        problem("colour " + std::to_string(i + 1) + " is not in play");
      }
    }
    if (total < 1) problem("colour goal with nothing to collect");
  }
  const bool sugar = p.target == FieldTarget::SugarDrop;
  if (sugar && p.targetSugarDropsCount < 1) problem("sugar-drop goal without drops");

  // Gathers the cells that chips of any generator pass or rest in. It is complete only after the
  // whole board is scanned, hence the second loop below.
  std::set<Cell> filled;
  for (Cell c{0, 0}; c.r < p.height; ++c.r) {
    for (c.x = 0; c.x < p.width; ++c.x) {
      const bool slot = OnBoard(p, c);
      if (p.GetGenerator(c.x, c.r) && !slot) problem("generator off the board at " + Name(c));
      if (p.GetTeleport(c.x, c.r) > 0) {
        const int32_t code = p.GetTeleport(c.x, c.r);
        // The fall is asked of FallTarget, because NextCell would answer with the teleport's own
        // target.
        if (!slot ||
            !OnBoard(p, {LevelProfile::TeleportColumn(code), LevelProfile::TeleportRow(code)})) {
          problem("teleport at " + Name(c) + " leads off the board");
        } else if (FallTarget(p, c)) {
          problem("teleport at " + Name(c) + " competes with the fall into the next cell");
        }
      }
      if (!slot || !p.GetGenerator(c.x, c.r)) continue;
      // Follow the chips a generator makes until they come to rest.
      Cell at = c;
      std::set<Cell> walk{at};
      for (auto next = NextCell(p, at); next; next = NextCell(p, at)) {
        // A cell already in the walk means the route has closed on itself; without this stop the
        // loop would never end.
        if (!walk.insert(*next).second) {
          problem("fall directions run in a circle through " + Name(*next));
          break;
        }
        at = *next;
      }
      filled.insert(walk.begin(), walk.end());
      // Only the resting cell counts: a collector that drops merely pass on their way does not
      // satisfy the goal.
      if (sugar && !p.GetSugarDrop(at.x, at.r)) {
        problem("drops from " + Name(c) + " come to rest at " + Name(at) +
                ", which does not collect them");
      }
    }
  }
  for (Cell c{0, 0}; c.r < p.height; ++c.r) {
    for (c.x = 0; c.x < p.width; ++c.x) {
      if (OnBoard(p, c) && !filled.contains(c)) problem("no generator refills " + Name(c));
    }
  }
  return problems;
}

TEST(StarterLevelsTest, EveryLevelLoadsAndPlays) {
  const std::vector<LevelProfile> levels = LevelFile::ReadFolder(SUGAR_LEVELS_DIR);
  // A folder that yields no levels would otherwise pass the loop below unchecked.
  ASSERT_GE(levels.size(), 12u);
  for (const LevelProfile& level : levels) {
    SCOPED_TRACE("level " + std::to_string(level.level));
    for (const std::string& problem : PlayProblems(level)) ADD_FAILURE() << problem;
    // Writing a level and parsing it again must give back an equal profile.
    EXPECT_TRUE(LevelFile::Parse(LevelFile::Write(level), "written.json") == level);
  }
}

TEST(StarterLevelsTest, TheDesignersExampleLoadsAndPlays) {
  std::ifstream readme(std::filesystem::path(SUGAR_LEVELS_DIR) / "README.md");
  std::stringstream text;
  text << readme.rdbuf();
  const std::string doc = text.str();
  const auto start = doc.find("```json\n");
  ASSERT_NE(start, std::string::npos);
  // The opening fence is 8 characters long, three backticks, "json" and the line break, so the
  // search for the closing one starts behind it.
  const auto end = doc.find("```", start + 8);
  ASSERT_NE(end, std::string::npos);

  const LevelProfile example =
      LevelFile::Parse(std::string_view(doc).substr(start + 8, end - start - 8), "README.md");
  for (const std::string& problem : PlayProblems(example)) ADD_FAILURE() << problem;
  // The README works out this code by hand.
  EXPECT_EQ(example.GetTeleport(2, 2), 51);
  EXPECT_EQ(LevelProfile::TeleportColumn(51), 2);
  EXPECT_EQ(LevelProfile::TeleportRow(51), 4);
}

// The checks above must see the faults they are there for.
TEST(StarterLevelsTest, PlayChecksSeeUnplayableLevels) {
  // Chips slide along the top row only, so the rows below it are never refilled.
  LevelProfile leftward;
  leftward.gravity.fill(1);  // generators still along the top
  EXPECT_FALSE(PlayProblems(leftward).empty());

  LevelProfile ledge;
  // The wall under row 4 holds every fall there, which leaves rows 5 to 8 without chips.
  for (int32_t x = 0; x < ledge.width; ++x) ledge.SetWallH(x, 4, true);
  EXPECT_FALSE(PlayProblems(ledge).empty());

  LevelProfile sugar;
  sugar.target = FieldTarget::SugarDrop;
  sugar.targetSugarDropsCount = 2;  // collectors stay on row 11, below a 9-row board
  EXPECT_FALSE(PlayProblems(sugar).empty());
  // Row 8 is the lowest of the nine. With collectors there the same profile passes, so their place
  // was the only fault.
  for (int32_t x = 0; x < sugar.width; ++x) sugar.SetSugarDrop(x, 8, true);
  EXPECT_TRUE(PlayProblems(sugar).empty());

  LevelProfile gap;
  // Without slots in row 4, falls end in row 3. The teleports from row 3 to row 5 bridge the hole
  // and compete with no fall, since the cell below them is off the board.
  for (int32_t x = 0; x < gap.width; ++x) gap.SetSlot(x, 4, false);
  EXPECT_FALSE(PlayProblems(gap).empty());
  for (int32_t x = 0; x < gap.width; ++x) gap.SetTeleport(x, 3, LevelProfile::TeleportCode(x, 5));
  EXPECT_TRUE(PlayProblems(gap).empty());
}

}  // namespace
