/*
 * Exercises how weeds spread over a board and how they die. A test draws a board, puts a number of
 * pending growths in the static Weed::seed and calls Weed::Grow(), which spends a seed when a weed
 * finds room and keeps it otherwise. Results are read from the static list Weed::all, from the
 * slots and from the session's counters. Since seed and list are shared by all weeds, a test sets
 * the seed itself just before it calls Grow() for the first time.
 */
#include <gtest/gtest.h>

#include "support/obstacle_board.h"

namespace {

using Weeds = ObstacleBoard;

// Gives the slots in the order of Weed::all, skipping references whose weed is gone. The growth
// test relies on that order, taking the last slot as the newest weed's.
std::vector<Slot*> WeedCells() {
  std::vector<Slot*> cells;
  for (const Ref<Weed>& weed : Weed::all)
    if (weed) cells.push_back(weed->slot);
  return cells;
}

TEST_F(Weeds, GrowOnlyIntoStraightNeighboursSwallowingTheirChips) {
  Obstacles({"R G B",  //
             "Y . P",  //
             "G B R"},
            {"0 0 0",  //
             "0 4 0",  //
             "0 0 0"});
  ASSERT_EQ(Weed::all.size(), 1u);
  EXPECT_EQ(Weed::all[0]->gameObject()->name, "Weed_1x1");
  // Taken before the first growth, so that the sum at the end covers four swallowed chips: one
  // from the growth below and three from the loop.
  const auto before = session()->countOfEachTargetCount;
  Weed::seed = 1;
  Weed::Grow();
  EXPECT_EQ(Weed::seed, 0);
  ASSERT_EQ(Weed::all.size(), 2u);
  Weed* grown = Weed::all[1].get();
  Slot* cell = grown->slot;
  // The two distances add up to 1 for a straight neighbour; a diagonal one would give 2.
  EXPECT_EQ(std::abs(cell->x - 1) + std::abs(cell->y - 1), 1) << cell->key();
  EXPECT_EQ(cell->GetBlock(), grown);
  EXPECT_EQ(cell->GetChip(), nullptr) << "the chip there is swallowed";
  EXPECT_FALSE(cell->gravity);
  EXPECT_EQ(grown->gameObject()->name, "New_Weed");
  EXPECT_EQ(grown->gameObject()->parent(), cell->gameObject());
  EXPECT_EQ(Played("WeedCreate"), 1);
  fields()->BlockCrush(cell->x, cell->y, false, false);
  EXPECT_FALSE(grown->destroying) << "a weed is safe in the event it grew";

  // Each further move's weed grows beside one that was there before it.
  for (int move = 0; move < 3; ++move) {
    // Hides the outer `before` inside the loop body. The outer one holds target counts and is
    // needed again after the loop.
    const auto before = WeedCells();
    Weed::seed = 1;
    Weed::Grow();
    const auto after = WeedCells();
    ASSERT_EQ(after.size(), before.size() + 1);
    const Slot* added = after.back();
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [&](const Slot* s) {
      return std::abs(s->x - added->x) + std::abs(s->y - added->y) == 1;
    })) << added->key();
  }
  StepSeconds(0.5f);
  // The four swallowed chips have left the board and count as collected.
  int collected = 0;
  // The session counts down what is still to be collected, so earlier minus current is the number
  // collected for that id.
  for (int id = 0; id < 6; ++id) collected += before[id] - session()->countOfEachTargetCount[id];
  EXPECT_EQ(collected, 4);
}

TEST_F(Weeds, TwoWeedsAroundOneCellGiveItOneWeed) {
  Obstacles({". G ."}, {"4 0 4"});
  // Two seeds for one free cell: the first growth fills (1, 0) and leaves no room for the second,
  // so three weeds stand and one seed remains.
  Weed::seed = 2;
  Weed::Grow();
  EXPECT_EQ(Count<Weed>(), 3);
  EXPECT_EQ(Weed::seed, 1) << "the seed that found no room is kept";
}

// A weed at the left of a two-cell board, with something on its only side.
struct BoxedCase {
  const char* name;
  std::string chips;
  std::string blocks;
  bool wall = false;
  bool sugar = false;
};

// Lets GoogleTest show a failing case by its name instead of dumping the bytes of the struct.
void PrintTo(const BoxedCase& c, std::ostream* os) {
  *os << c.name;
}

class BoxedIn : public Weeds, public ::testing::WithParamInterface<BoxedCase> {};

TEST_P(BoxedIn, KeepsItsSeed) {
  const BoxedCase& c = GetParam();
  // The order matters: the wall belongs to the level and must be set before the board is built,
  // while the sugar drop needs a built slot to be placed in.
  LevelProfile level = Drawn({c.chips}, {c.blocks});
  level.SetWallV(0, 0, c.wall);
  BuildDrawn(level, {c.chips});
  if (c.sugar) fields()->GetSugarChip(1, 0, SlotAt(1, 0)->transform().position());
  Play(false);
  // Counted rather than assumed to be 1, because the "Weed" case starts with two weeds.
  const int weeds = Count<Weed>();
  Weed::seed = 2;
  Weed::Grow();
  EXPECT_EQ(Count<Weed>(), weeds);
  EXPECT_EQ(Weed::seed, 2);
  EXPECT_EQ(Played("WeedCreate"), 0);
}

// The trailing flags are wall and sugar. GoogleTest uses the names as test name suffixes, so they
// have to be unique and hold nothing but letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, BoxedIn,
                         ::testing::Values(BoxedCase{"Block", ". .", "4 3"},
                                           BoxedCase{"Branch", ". G", "4 5"},
                                           BoxedCase{"Weed", ". .", "4 4"},
                                           BoxedCase{"SugarDrop", ". .", "4 0", false, true},
                                           BoxedCase{"Wall", ". G", "4 0", true},
                                           BoxedCase{"MissingCell", ". #", "4 0"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Weeds, KeptSeedGrowsOnceACellIsFree) {
  Obstacles({". ."}, {"4 1"});
  Weed::seed = 2;
  Weed::Grow();
  ASSERT_EQ(Weed::seed, 2);
  fields()->BlockCrush(1, 0, false, true);
  // The crushed block may take some frames to leave its cell, so growth is tried again once it is
  // gone, within 120 frames at most.
  ASSERT_TRUE(driver.StepUntil([&] { return Count<Block>() == 0; }, 120));
  Weed::Grow();
  EXPECT_EQ(Weed::seed, 1);
  EXPECT_NE(At<Weed>(1, 0), nullptr);
}

TEST_F(Weeds, ANewWeedCutsTheCellsBelowItOffTheirGenerator) {
  const std::vector<std::string> chips{"Rg .",  //
                                       "G B",   //
                                       "Y P"};
  LevelProfile level = Drawn(chips, {"0 4", "0 0", "0 0"});
  level.SetWallH(1, 0, true);  // the weed can only grow to its left
  BuildDrawn(level, chips);
  Play(false);
  // Confirms that the column is open at first, so the shadows found below come from the new weed.
  ASSERT_FALSE(SlotAt(0, 0)->GetShadow());
  Weed::seed = 1;
  Weed::Grow();
  // The top one of three rows is y = 2. The weed grows from (1, 2) to (0, 2), and the cells under
  // it are in shadow straight away, with no frame run in between.
  ASSERT_NE(At<Weed>(0, 2), nullptr);
  EXPECT_TRUE(SlotAt(0, 1)->GetShadow());
  EXPECT_TRUE(SlotAt(0, 0)->GetShadow());
}

TEST_F(Weeds, ABrokenWeedKeepsItsCellClosedUntilItsClipEnds) {
  Obstacles({"Gg", "."}, {"0", "4"});
  Weed* weed = At<Weed>(0, 0);
  ASSERT_NE(weed, nullptr);
  // A recognisable number, so that the value found in Weed::lastWeedCrush can be traced back to
  // this swap.
  session()->swapEvent = 7;
  const int score = session()->score;
  NextEvent();
  fields()->BlockCrush(0, 1, true, false);  // a match beside it
  EXPECT_TRUE(weed->destroying);
  EXPECT_EQ(Weed::lastWeedCrush, 7) << "this move broke a weed";
  EXPECT_EQ(session()->score, score + 10);
  EXPECT_EQ(Played("WeedCrush"), 1);
  EXPECT_EQ(Named("WeedCrushEffect"), 1);
  // Five frames into the clip the weed is already marked as destroying, yet it still holds its
  // slot, blocks gravity and is listed in Weed::all. The three are released when the object goes.
  Step(5);
  EXPECT_EQ(SlotAt(0, 0)->GetBlock(), weed);
  EXPECT_FALSE(SlotAt(0, 0)->gravity);
  EXPECT_EQ(Weed::all.size(), 1u);
  ASSERT_TRUE(driver.StepUntil([&] { return Count<Weed>() == 0; }, 120));
  EXPECT_TRUE(Weed::all.empty());
  EXPECT_TRUE(SlotAt(0, 0)->gravity);
  EXPECT_EQ(SlotAt(0, 0)->GetBlock(), nullptr);
  ASSERT_TRUE(driver.StepUntil([&] { return ChipAt(0, 0) != nullptr; }, 60))
      << "the freed cell is refilled";
}

}  // namespace
