#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/slot.h"
#include "chips/chip.h"
#include "chips/chip_logic.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

struct PairCase {
  std::string first;   // set off at (1, 1)
  std::string second;  // at (2, 1), inside the first one's blast
};

void PrintTo(const PairCase& c, std::ostream* os) {
  *os << c.first << "+" << c.second;
}

// Red where the colour bombs stand, so each is in the other's colour.
const std::vector<std::string> kBoard{"G B G B", "B R R G", "G B G B"};

class Chain : public PowerupTest, public ::testing::WithParamInterface<PairCase> {};

// The second bomb goes off when the first one's blast reaches it, and the session
// waits for both before `matching` is back to 0.
TEST_P(Chain, BothGoOffAndMatchingIsHeldUntilTheLast) {
  Board(kBoard);
  Ref<Chip> first = Put(1, 1, GetParam().first);
  Ref<Chip> second = Put(2, 1, GetParam().second);
  Step();
  SetOff(first.get());
  Ref<ChipLogic> a = first->logic();
  Ref<ChipLogic> b = second->logic();
  bool aHeld = false, bHeld = false;
  int frame = 0;
  for (; frame < 60 * 5; ++frame) {
    Step();
    const int holding = (a && a->matching()) + (b && b->matching());
    aHeld = aHeld || (a && a->matching());
    bHeld = bHeld || (b && b->matching());
    ASSERT_GE(session()->matching, holding) << "frame " << frame;
    if (session()->matching == 0) break;
  }
  EXPECT_TRUE(aHeld);
  EXPECT_TRUE(bHeld) << "the second bomb never went off";
  EXPECT_FALSE(a && a->matching());
  EXPECT_FALSE(b && b->matching());
  EXPECT_TRUE(!second || second->destroying);
  StepSeconds(2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(session()->matching, 0);
}

INSTANTIATE_TEST_SUITE_P(Powerups, Chain,
                         ::testing::Values(PairCase{"SimpleBomb", "SimpleBomb"},
                                           PairCase{"SimpleBomb", "CrossBomb"},
                                           PairCase{"CrossBomb", "ColorBomb"},
                                           PairCase{"ColorBomb", "ColorBomb"},
                                           PairCase{"ColorBomb", "SimpleBomb"}));

using Dangered = PowerupTest;

// Overlapping areas give each chip once, and the move evaluation weighs all of them.
TEST_F(Dangered, OverlappingBlastsListEachChipOnce) {
  Board({"G B G B G", "B R R G B", "G B G B G", "B G B G B"});
  Chip* simple = Put(1, 2, "SimpleBomb");
  Chip* cross = Put(2, 2, "CrossBomb");
  Chip* color = Put(4, 0, "ColorBomb");  // outside both areas
  Step();
  std::vector<Chip*> stack;
  simple->GetDangeredChips(stack);
  const std::set<Chip*> unique(stack.begin(), stack.end());
  EXPECT_EQ(unique.size(), stack.size()) << "a chip was listed twice";
  std::set<std::pair<int, int>> cells;
  for (Chip* c : stack) cells.insert({c->slot()->x, c->slot()->y});
  std::set<std::pair<int, int>> expected;
  for (int x = 0; x <= 2; ++x)
    for (int y = 1; y <= 3; ++y) expected.insert({x, y});  // the simple bomb's square
  for (int x = 0; x < 5; ++x) expected.insert({x, 2});     // the cross bomb's row
  for (int y = 0; y < 4; ++y) expected.insert({2, y});     // and column
  EXPECT_EQ(cells, expected);
  EXPECT_EQ(std::count(stack.begin(), stack.end(), color), 0);
  EXPECT_EQ(std::count(stack.begin(), stack.end(), cross), 1);
  // A score level weighs each plain chip 1 and the bombs 7 and 12, plus 1.
  EXPECT_EQ(simple->GetPotencial(), 1 + static_cast<int>(stack.size()) - 2 + 7 + 12);
}

}  // namespace

namespace {

struct ReachCase {
  std::string kind;
  int chips;  // what it lists on the board below, itself included
};

void PrintTo(const ReachCase& c, std::ostream* os) {
  *os << c.kind << " lists " << c.chips << (c.chips == 1 ? " chip" : " chips");
}

class Reach : public PowerupTest, public ::testing::WithParamInterface<ReachCase> {};

// What each kind says its detonation would take, on a 4 x 3 board with one stone and one
// chip already on its way out.
TEST_P(Reach, ListsWhatItsBlastWouldTake) {
  Board({"R G B R", "G R S G", "B G R B"});
  ChipAt(0, 0)->destroying = true;  // the blue one in the corner
  Chip* powerup = Put(1, 1, GetParam().kind);
  Step();
  std::vector<Chip*> stack;
  powerup->GetDangeredChips(stack);
  EXPECT_EQ(static_cast<int>(stack.size()), GetParam().chips);
  EXPECT_EQ(std::count(stack.begin(), stack.end(), powerup), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Powerups, Reach,
    ::testing::Values(ReachCase{"SimpleBomb", 9},     // its square: the corner is listed too
                      ReachCase{"CrossBomb", 6},      // its row and column
                      ReachCase{"ColorBomb", 4},      // the three other reds
                      ReachCase{"RainbowHeart", 11},  // every chip not already going
                      ReachCase{"Ladybird", 1}),
    [](const auto& info) { return info.param.kind; });

}  // namespace
