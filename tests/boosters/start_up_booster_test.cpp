/*
 * Plays start-up boosters through the interface: a click in the level popup equips an item, the
 * start button spends it and builds the board, and the booster then releases its effect in waves
 * as the moves run down. The fixture opens the popup and makes plain moves; the parameterised
 * suite plays a level to its last move, and the two other tests never start one. Equipped items
 * sit in the static SUBoosterButton::bag until the level starts, so the tests compare that list
 * with the number owned to tell equipping from spending.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/level.h"
#include "boosters/booster_button.h"
#include "boosters/booster_game.h"
#include "boosters/su_booster.h"
#include "boosters/su_booster_button.h"
#include "platform/scene.h"
#include "powerups/cross_bomb.h"
#include "powerups/simple_bomb.h"

namespace {

class StartUp : public BoosterGame {
 public:
  // Twenty moves on a 7 x 7 board fed from the top, with a score no play reaches.
  static LevelProfile TwentyMoves() {
    LevelProfile level = Level(FedBoard(7, 7), 20);
    level.firstStarScore = 1000000;
    level.secondStarScore = 2000000;
    level.thirdStarScore = 3000000;
    return level;
  }
  ::testing::AssertionResult OpenPopup() {
    Level::LoadLevel(1);
    return StepUntilPage("LevelSelectedPopup", 5);
  }
  bool Equipped(const std::string& item) const {
    return std::find(SUBoosterButton::bag.begin(), SUBoosterButton::bag.end(), item) !=
           SUBoosterButton::bag.end();
  }
  SUBooster* Booster() const {
    // Null stands for none as well as for several, so a wait on Booster() ends only once exactly
    // one exists.
    auto found = const_cast<StartUp*>(this)->scene().FindObjectsOfType<SUBooster>();
    return found.size() == 1 ? found[0] : nullptr;
  }
  // One move the game's search finds that swaps two plain chips, dragged through the input.
  ::testing::AssertionResult PlainMove() {
    for (const SessionAssistant::Move& move : session()->FindMoves()) {
      Chip* a = ChipAt(move.fromX, move.fromY);
      Chip* b = ChipAt(move.toX, move.toY);
      if (!a || !b || a->chipType != "SimpleChip" || b->chipType != "SimpleChip") continue;
      // Drag takes a cell and a side, so the side is rebuilt from the move's ends: a larger toX
      // means Right, anything else Top. This relies on FindMoves listing each move rightwards or
      // upwards.
      return Drag(move.fromX, move.fromY, move.toX > move.fromX ? Side::Right : Side::Top);
    }
    return ::testing::AssertionFailure() << "no move of two plain chips";
  }
};

// A start-up booster over a 20-move level: its waves come after exactly these moves.
struct WaveCase {
  const char* item;
  // Counts the wave at the start too, so it is one more than the size of waveMoves: 4 for bombs
  // with three later waves.
  int total;
  // Numbers of moves made, not left. For bombs, 6, 11 and 16 leave 14, 9 and 4 of 20: the first
  // counts below 15, 10 and 5.
  std::vector<int> waveMoves;
};

void PrintTo(const WaveCase& c, std::ostream* os) {
  *os << c.item;
}

class Waves : public StartUp, public ::testing::WithParamInterface<WaveCase> {};

TEST_P(Waves, ComeAtTheStartAndEachTimeTheMovesLeftFallBelowAMark) {
  const WaveCase& c = GetParam();
  Game({TwentyMoves()});
  // Two are owned so that the later count of 1 shows a single item spent, not the whole stock.
  Own(c.item, 2);
  ASSERT_TRUE(OpenPopup());
  ASSERT_TRUE(Click("SUBooster_" + std::string(c.item)));
  ASSERT_TRUE(Equipped(c.item));
  EXPECT_EQ(Owned(c.item), 2) << "equipping spends nothing";
  ASSERT_TRUE(Click("StartButton"));
  ASSERT_TRUE(StepUntilPage("Field", 30));
  ASSERT_TRUE(
      driver.StepUntil([this] { return Booster() && Booster()->count < Booster()->total; }, 600))
      << "the first wave comes at the start";
  EXPECT_EQ(Owned(c.item), 1) << "the item goes when the board is built";
  EXPECT_TRUE(SUBoosterButton::bag.empty());
  ASSERT_TRUE(Settle());
  StepSeconds(1);
  if (std::string(c.item) == "bombs") {
    EXPECT_FALSE(scene().FindObjectsOfType<SimpleBomb>().empty());
    EXPECT_FALSE(scene().FindObjectsOfType<CrossBomb>().empty());
  }
  for (int move = 1; move <= 20 && session()->movesCount > 0; ++move) {
    ASSERT_TRUE(PlainMove()) << "move " << move;
    ASSERT_TRUE(Settle()) << "move " << move;
    // A wave waits for a still board: no ladybird still flying to its target.
    ASSERT_TRUE(driver.StepUntil([this] { return session()->CanIWait(); }, 60 * 30))
        << "move " << move;
    // The pause gives a due wave time to start, and the second Settle lets its effects finish
    // before the count is read.
    StepSeconds(1);
    ASSERT_TRUE(Settle()) << "move " << move;
    // The leading 1 is the wave at the start. For bombs after move 11, the marks 6 and 11 have
    // passed, so 3 waves are gone and 4 - 3 = 1 is left.
    const int wavesSoFar =
        1 + static_cast<int>(std::count_if(c.waveMoves.begin(), c.waveMoves.end(),
                                           [move](int m) { return m <= move; }));
    // Each drag must cost exactly one move, or the loop counter would no longer line up with
    // waveMoves.
    ASSERT_EQ(20 - session()->movesCount, move);
    EXPECT_EQ(Booster()->count, c.total - wavesSoFar) << "after move " << move;
  }
  EXPECT_EQ(Booster()->count, 0);
}

INSTANTIATE_TEST_SUITE_P(Boosters, Waves,
                         ::testing::Values(WaveCase{"bombs", 4, {6, 11, 16}},
                                           WaveCase{
                                               "ladybird", 10, {3, 5, 7, 9, 11, 13, 15, 17, 19}}));

TEST_F(StartUp, EquippingAndUnequippingSpendNothingAndTheToggleRemembers) {
  Game({TwentyMoves()});
  Own("rainbow", 1);
  ASSERT_TRUE(OpenPopup());
  ASSERT_TRUE(Click("SUBooster_rainbow"));
  // The second click takes the item out of the bag again; the third puts it back for the reopened
  // popup to show.
  ASSERT_TRUE(Click("SUBooster_rainbow"));
  EXPECT_FALSE(Equipped("rainbow"));
  ASSERT_TRUE(Click("SUBooster_rainbow"));
  EXPECT_TRUE(Equipped("rainbow"));
  // Left on the popup without playing: still equipped when it shows again.
  ASSERT_TRUE(Click("SelectedCloseButton"));
  ASSERT_TRUE(StepUntilPage("LevelList"));
  ASSERT_TRUE(OpenPopup());
  EXPECT_TRUE(Equipped("rainbow"));
  EXPECT_TRUE(
      scene().Find("SUBooster_rainbow")->transform().Find("Equipped")->gameObject()->activeSelf());
  EXPECT_EQ(Owned("rainbow"), 1);
  EXPECT_EQ(Saved()["rainbow"], 1);
}

TEST_F(StartUp, WithoutTheItemTheToggleLeadsToTheStore) {
  Game({TwentyMoves()});
  ASSERT_TRUE(OpenPopup());
  ASSERT_TRUE(Click("SUBooster_ladybird"));
  ASSERT_TRUE(StepUntilPage("Store"));
  EXPECT_FALSE(Equipped("ladybird"));
  // The clicked item's id is kept in a static, so it can still be read once the store has replaced
  // the popup.
  EXPECT_EQ(BoosterButton::boosterSelectedId, "ladybird");
}

}  // namespace
