/*
 * Uses the spoon, finger, hand and shaker on a running level and checks what each does to the
 * board, when its item is spent, and when it is kept. Most tests follow one order: start the
 * level, ready the cell, give the item, open the booster's page, act on the board, then let it
 * settle before checking. The boards have no generators, so chips and counts change only through
 * what a test does. Several tests end with an ordinary move, which shows that the player's drags
 * work again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/field_assistant.h"
#include "boosters/booster_button.h"
#include "boosters/booster_finger.h"
#include "boosters/booster_game.h"
#include "boosters/booster_shake.h"
#include "boosters/booster_switch.h"
#include "obstacles/block.h"
#include "obstacles/branch.h"
#include "obstacles/jelly.h"
#include "obstacles/weed.h"
#include "platform/scene.h"
#include "powerups/powerup_logic.h"
#include "session/control_assistant.h"

namespace {

// The cell every case works on: the middle of the board, row 3 from the bottom.
constexpr int kX = 2;
// Counted from the bottom, while a LevelProfile stores its rows the other way round, so edits to a
// profile go through Row(kY).
constexpr int kY = 3;

// What a case's readying remembers for its check.
Ref<Chip> remembered;
// Set by the test just before the tap and read by the bomb's check. The chip above is shared in
// the same way between a case's ready and check; its Ref turns empty once the chip is destroyed.
int chipsBefore = 0;

// One tap of the spoon on the cell of a board shaped by `shape` and readied by `ready`.
struct CutCase {
  const char* what;
  // Changes the profile before the game is built from it; may be null.
  std::function<void(LevelProfile&)> shape;
  // Works on the live board, before the chips are counted and the spoon is opened; may be null.
  std::function<void(BoosterGame&)> ready;
  // Whether the tap uses up a spoon and returns to "Field"; if not, the "BoosterCut" page stays
  // open for another tap.
  bool spends;
  std::function<void(BoosterGame&)> check;
};

void PrintTo(const CutCase& c, std::ostream* os) {
  *os << c.what;
}

class Cut : public BoosterGame, public ::testing::WithParamInterface<CutCase> {};

TEST_P(Cut, HitsTheTappedCellOnce) {
  const CutCase& c = GetParam();
  LevelProfile level = Board();
  if (c.shape) c.shape(level);
  ASSERT_TRUE(Play(level));
  if (c.ready) c.ready(*this);
  ASSERT_TRUE(Settle());
  // Counted only once the board rests again, so what ready changed is not mistaken for the spoon's
  // work.
  chipsBefore = Chips();
  // With two spoons, one left over tells a single strike from a double one.
  Own("spoon", 2);
  ASSERT_TRUE(Open("spoon", "BoosterCut"));
  StepSeconds(0.3f);
  ASSERT_TRUE(TapCell(kX, kY));
  StepSeconds(2);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Owned("spoon"), c.spends ? 1 : 2);
  EXPECT_EQ(Page(), c.spends ? "Field" : "BoosterCut");
  c.check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, Cut,
    ::testing::Values(
        CutCase{"a level-2 block over two layers of jelly loses one of each",
                [](LevelProfile& l) {
                  l.target = FieldTarget::Jelly;
                  l.SetBlock(kX, BoosterGame::Row(kY), 2);
                  l.SetJelly(kX, BoosterGame::Row(kY), 2);
                },
                nullptr, true,
                [](BoosterGame&) {
                  auto* block = dynamic_cast<Block*>(Slot::GetSlot(kX, kY)->GetBlock());
                  ASSERT_NE(block, nullptr);
                  // Block and jelly both start at 2, so a 1 in each shows that one tap hit both,
                  // and each just once.
                  EXPECT_EQ(block->level, 1);
                  ASSERT_NE(Slot::GetSlot(kX, kY)->GetJelly(), nullptr);
                  EXPECT_EQ(Slot::GetSlot(kX, kY)->GetJelly()->level, 1);
                }},
        CutCase{"a chip wrapped by a branch loses the branch and stays",
                [](LevelProfile& l) { l.SetBlock(kX, BoosterGame::Row(kY), cell_code::kBranch); },
                [](BoosterGame&) { remembered = BoosterGame::ChipAt(kX, kY); }, true,
                [](BoosterGame&) {
                  EXPECT_EQ(Slot::GetSlot(kX, kY)->GetBlock(), nullptr);
                  // Checked first, because an empty cell and a lost chip would compare as equal
                  // below.
                  ASSERT_TRUE(remembered);
                  EXPECT_EQ(BoosterGame::ChipAt(kX, kY), remembered.get());
                }},
        CutCase{"a bomb goes off", nullptr,
                [](BoosterGame&) {
                  remembered = FieldAssistant::main->AddPowerup(kX, kY, "SimpleBomb");
                },
                true,
                [](BoosterGame& game) {
                  EXPECT_FALSE(remembered) << "the bomb is gone";
                  EXPECT_EQ(game.Heard("BombCrush"), 1);
                  // The bomb and its eight neighbours make nine, and the cell is far enough from
                  // the edge to have all eight. More may go if the falling chips match.
                  EXPECT_LE(game.Chips(), chipsBefore - 9) << "its blast took its neighbours";
                }},
        CutCase{"a sugar drop is not cut and the spoon waits on", nullptr,
                [](BoosterGame& game) { remembered = game.PutStone(kX, kY, true); }, false,
                [](BoosterGame&) {
                  ASSERT_TRUE(remembered);
                  EXPECT_EQ(BoosterGame::ChipAt(kX, kY), remembered.get());
                }}));

TEST_F(BoosterGame, TheSpoonStrikesAtNinetyOneHundredthsOfASecond) {
  ASSERT_TRUE(Play(Board()));
  Own("spoon", 1);
  ASSERT_TRUE(Open("spoon", "BoosterCut"));
  StepSeconds(0.3f);
  const Ref<Chip> chip = ChipAt(kX, kY);
  ASSERT_TRUE(TapCell(kX, kY));
  // The tap itself takes two frames, about 0.03 s, so this ends near 0.88 s, just before the
  // strike. The next 0.1 s carries it past 0.9 s.
  StepSeconds(0.85f);
  EXPECT_EQ(Owned("spoon"), 1) << "nothing is spent before the strike";
  EXPECT_FALSE(chip->destroying);
  StepSeconds(0.1f);
  EXPECT_EQ(Owned("spoon"), 0);
  // By now the chip may be gone or still playing its end, and both count as struck.
  EXPECT_TRUE(!chip || chip->destroying);
  ASSERT_TRUE(StepUntilPage("Field"));
  EXPECT_TRUE(ControlAssistant::main->enabled()) << "the player's drags are back";
}

// The finger on a cell readied by `ready`: a plain chip turns, anything else is ignored.
struct FingerCase {
  const char* what;
  std::function<void(BoosterGame&)> ready;
  // Says both whether the chip is replaced and whether the item is spent; an ignored tap leaves
  // the page open.
  bool turns;
};

void PrintTo(const FingerCase& c, std::ostream* os) {
  *os << c.what;
}

class Finger : public BoosterGame, public ::testing::WithParamInterface<FingerCase> {};

TEST_P(Finger, TurnsOnlyAPlainChip) {
  const FingerCase& c = GetParam();
  ASSERT_TRUE(Play(Board()));
  if (c.ready) c.ready(*this);
  ASSERT_TRUE(Settle());
  const Ref<Chip> before = ChipAt(kX, kY);
  // Read now, because the chip is destroyed when it turns and could not be asked afterwards.
  const int colour = before->id;
  Own("finger", 1);
  ASSERT_TRUE(Open("finger", "BoosterFinger"));
  StepSeconds(0.3f);
  ASSERT_TRUE(TapCell(kX, kY));
  // Together with the next wait this brackets the charm: nothing is spent after 1.9 s, and all is
  // done by 2.5 s. Ignored cells go through the same waits, so a late charm would show there too.
  StepSeconds(1.9f);
  EXPECT_EQ(Owned("finger"), 1) << "nothing is spent before the charm";
  StepSeconds(0.6f);
  EXPECT_EQ(Owned("finger"), c.turns ? 0 : 1);
  EXPECT_EQ(Heard("MagicFinger"), c.turns ? 1 : 0);
  Chip* after = ChipAt(kX, kY);
  ASSERT_NE(after, nullptr);
  if (c.turns) {
    EXPECT_FALSE(before) << "the plain chip is replaced";
    EXPECT_NE(after->GetComponent<PowerupLogic>(), nullptr);
    // A rainbow heart has no colour of its own.
    if (after->chipType != "RainbowHeart") {
      EXPECT_EQ(after->id, colour);
    }
    ASSERT_TRUE(StepUntilPage("Field"));
  } else {
    EXPECT_EQ(after, before.get());
    EXPECT_EQ(Page(), "BoosterFinger");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boosters, Finger,
    ::testing::Values(
        FingerCase{"a plain chip becomes a power-up of its colour", nullptr, true},
        FingerCase{"a power-up is ignored",
                   [](BoosterGame&) { FieldAssistant::main->AddPowerup(kX, kY, "CrossBomb"); },
                   false},
        FingerCase{"a stone is ignored", [](BoosterGame& game) { game.PutStone(kX, kY); }, false}));

// Each limit belongs to the upper range: the shares add up to 0.35, 0.7 and 0.9, so 0.35 itself is
// a CrossBomb. A draw of exactly 1 must still give a power-up.
TEST(FingerDraw, SplitsThirtyFiveThirtyFiveTwentyTen) {
  const std::pair<float, const char*> draws[] = {
      {0.f, "SimpleBomb"}, {0.3499f, "SimpleBomb"}, {0.35f, "CrossBomb"},   {0.6999f, "CrossBomb"},
      {0.7f, "ColorBomb"}, {0.8999f, "ColorBomb"},  {0.9f, "RainbowHeart"}, {1.f, "RainbowHeart"}};
  for (auto [r, name] : draws) EXPECT_EQ(BoosterFinger::PowerupFor(r), name) << r;
}

TEST(HandAngle, TurnsTheHandToTheSwap) {
  EXPECT_EQ(BoosterSwitch::HandAngle(Side::Top), 180);
  EXPECT_EQ(BoosterSwitch::HandAngle(Side::Bottom), 0);
  EXPECT_EQ(BoosterSwitch::HandAngle(Side::Right), 90);
  EXPECT_EQ(BoosterSwitch::HandAngle(Side::Left), -90);
  // The hand has no slanted pose, so such a side gets the same 0 as Bottom.
  EXPECT_EQ(BoosterSwitch::HandAngle(Side::TopLeft), 0);
}

TEST_F(BoosterGame, TheHandSwapsTwoChipsWithoutAMatchForFreeAndNoWeedGrows) {
  LevelProfile level = Board();
  // The weed sits in the top right corner, away from the two swapped cells.
  level.SetBlock(5, Row(5), cell_code::kWeed);
  ASSERT_TRUE(Play(level));
  Own("hand", 1);
  const int moves = session()->movesCount;
  const int swaps = session()->swapEvent;
  const Ref<Chip> a = ChipAt(0, 3);
  const Ref<Chip> b = ChipAt(1, 3);
  ASSERT_TRUE(SwipeWithTheHand(0, 3, Side::Right));
  ASSERT_TRUE(StepUntilPage("Field"));
  ASSERT_TRUE(Settle());
  // The chips are compared by identity, since a check of colours could not tell a swap from new
  // chips.
  EXPECT_EQ(ChipAt(0, 3), b.get()) << "they stay swapped";
  EXPECT_EQ(ChipAt(1, 3), a.get());
  EXPECT_EQ(Owned("hand"), 0);
  EXPECT_EQ(session()->movesCount, moves);
  // The hand's swap must not count as a player's swap either, not just leave the moves alone.
  EXPECT_EQ(session()->swapEvent, swaps);
  // Leaves time for weed to spread, in case the swap had been taken for a move.
  StepSeconds(3);
  EXPECT_EQ(scene().FindObjectsOfType<Weed>().size(), 1u) << "no weed grew";
  // The drags are the player's own again: the move counts.
  ASSERT_TRUE(PlayTheMove());
  ASSERT_TRUE(Settle());
  // This move costs one while the hand's swap cost none, so the total is one below the start.
  EXPECT_EQ(session()->movesCount, moves - 1);
}

// Unlike a swipe towards an empty cell, this one counts as used: the item goes although both chips
// stay put.
TEST_F(BoosterGame, TheHandOnABranchSpendsTheItemAndMovesNothing) {
  LevelProfile level = Board();
  level.SetBlock(0, Row(3), cell_code::kBranch);
  ASSERT_TRUE(Play(level));
  Own("hand", 1);
  const int moves = session()->movesCount;
  const Ref<Chip> a = ChipAt(0, 3);
  const Ref<Chip> b = ChipAt(1, 3);
  ASSERT_TRUE(SwipeWithTheHand(0, 3, Side::Right));
  ASSERT_TRUE(StepUntilPage("Field"));
  EXPECT_EQ(Owned("hand"), 0);
  EXPECT_EQ(ChipAt(0, 3), a.get());
  EXPECT_EQ(ChipAt(1, 3), b.get());
  EXPECT_EQ(session()->movesCount, moves);
}

TEST_F(BoosterGame, TheHandWaitsOnASwipeTowardsACellWithoutAChip) {
  LevelProfile level = Board();
  // The top corner stays empty, as there is no cell above it and no generator to fill it.
  level.SetChip(5, Row(5), cell_code::kNoChip);
  ASSERT_TRUE(Play(level));
  ASSERT_EQ(ChipAt(5, 5), nullptr);
  Own("hand", 1);
  ASSERT_TRUE(SwipeWithTheHand(5, 4, Side::Top));
  StepSeconds(1);
  // Without a second chip there is nothing to swap, so the item is kept and the page waits for
  // another swipe.
  EXPECT_EQ(Owned("hand"), 1);
  EXPECT_EQ(Page(), "BoosterSwitch");
}

TEST_F(BoosterGame, TheShakerPressedTwiceQuicklyShufflesOnceForOneItem) {
  ASSERT_TRUE(Play(Board()));
  Own("shaker", 3);
  // A value set beforehand, so the last check can tell that the shaker left the selection
  // untouched.
  BoosterButton::boosterSelectedId = "spoon";
  ASSERT_TRUE(Click("Booster_shaker"));
  ASSERT_TRUE(Click("Booster_shaker"));
  // Long enough for a second shuffle to be heard, had the second press started one.
  StepSeconds(4);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Heard("Shuffle"), 1);
  EXPECT_EQ(Owned("shaker"), 2);
  EXPECT_EQ(BoosterButton::boosterSelectedId, "spoon") << "a message booster selects nothing";
}

TEST_F(BoosterGame, APauseDuringTheShakersShuffleLetsItFinishAndPay) {
  ASSERT_TRUE(Play(Board()));
  Own("shaker", 3);
  ASSERT_TRUE(Click("Booster_shaker"));
  // Waits for the sound, so the pause falls into a shuffle already under way and not before it.
  ASSERT_TRUE(driver.StepUntil([this] { return Heard("Shuffle") > 0; }, 120));
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(StepUntilPage("Pause"));
  ASSERT_TRUE(Click("ResumeButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  StepSeconds(4);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Owned("shaker"), 2);
  // The flag must be cleared even when a pause cut into the shuffle.
  EXPECT_FALSE(BoosterShake::busy);
  for (Slot* slot : Slot::all) {
    const Chip* chip = slot->GetChip();
    ASSERT_NE(chip, nullptr);
    // A shuffle that stopped halfway would leave chips beside their slots.
    EXPECT_FLOAT_EQ(chip->transform().position().x, slot->transform().position().x);
  }
}

TEST_F(BoosterGame, AClickWhileChipsFallDoesNothing) {
  ASSERT_TRUE(Play(Board()));
  Own("shaker", 1);
  Own("spoon", 1);
  ASSERT_TRUE(PlayTheMove());
  // The presses must come while chips are falling, so the test waits for the move to set them
  // going.
  ASSERT_TRUE(driver.StepUntil([this] { return session()->gravity > 0; }, 120));
  ASSERT_TRUE(Click("Booster_shaker"));
  ASSERT_TRUE(Click("Booster_spoon"));
  ASSERT_TRUE(Settle());
  StepSeconds(2);
  // The presses themselves succeed, so these checks prove that the boosters ignored them: no
  // sound, no item spent, no page opened.
  EXPECT_EQ(Heard("Shuffle"), 0);
  EXPECT_EQ(Owned("shaker"), 1);
  EXPECT_EQ(Page(), "Field");
}

// Each page booster left with "Cancel" before the player chose.
struct LeaveCase {
  const char* item;
  const char* page;
};

void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.page;
}

// Runs the same steps for the three boosters that wait on a page for the player's choice.
class Leave : public BoosterGame, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(Leave, SpendsNothingAndGivesTheDragsBack) {
  const LeaveCase& c = GetParam();
  ASSERT_TRUE(Play(Board()));
  Own(c.item, 1);
  const int moves = session()->movesCount;
  ASSERT_TRUE(Open(c.item, c.page));
  EXPECT_EQ(BoosterButton::boosterSelectedId, c.item);
  StepSeconds(0.5f);
  ASSERT_TRUE(Click("CancelBoosterButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  // A tap on the board right after the page went chooses nothing.
  ASSERT_TRUE(TapCell(kX, kY));
  // Longer than the spoon's 0.9 s and the finger's 2.5 s, so a booster still listening for the tap
  // would have spent its item by the check below.
  StepSeconds(3);
  EXPECT_EQ(Owned(c.item), 1);
  EXPECT_EQ(Page(), "Field");
  ASSERT_TRUE(PlayTheMove());
  ASSERT_TRUE(Settle());
  EXPECT_EQ(session()->movesCount, moves - 1) << "an ordinary move again";
}

INSTANTIATE_TEST_SUITE_P(Boosters, Leave,
                         ::testing::Values(LeaveCase{"spoon", "BoosterCut"},
                                           LeaveCase{"finger", "BoosterFinger"},
                                           LeaveCase{"hand", "BoosterSwitch"}));

}  // namespace
