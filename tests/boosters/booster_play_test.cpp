/*
 * Plays two levels from start to end through clicks and taps, with a booster or a bought item used
 * on the way. The tests set the profile's items once the board is at rest, then wait for each page
 * before they press what is on it.
 */
#include <gtest/gtest.h>

#include "boosters/booster_game.h"
#include "content/tables/store_table.h"
#include "session/animation_assistant.h"

namespace {

TEST_F(BoosterGame, ALevelIsWonWithTheMagicFingerThroughTheInput) {
  // Four colours: a board that keeps its moves, so no shuffle stops play.
  LevelProfile level = Level(FedBoard(6, 6), 25);
  level.chipCount = 4;
  ASSERT_TRUE(Play(level));
  Own("finger", 1);
  ASSERT_TRUE(Open("finger", "BoosterFinger"));
  StepSeconds(0.3f);
  ASSERT_TRUE(TapCell(2, 2));
  ASSERT_TRUE(StepUntilPage("Field", 10));
  EXPECT_EQ(Owned("finger"), 0);
  EXPECT_EQ(Heard("MagicFinger"), 1);
  ASSERT_TRUE(PlayUntilPage("YouWin", 25))
      << "score " << session()->score << " moves " << session()->movesCount << " playing "
      << session()->isPlaying << " interaction " << managers.animation->iteraction;
  EXPECT_GE(profile().GetScore(1), 300);
}

TEST_F(BoosterGame, OutOfMovesTheExtraMovesBoughtInTheStoreAreTaken) {
  LevelProfile level = Level(FedBoard(6, 6), 2);
  // Scores far out of reach keep the level from being won, so it has to run out of its two moves.
  level.firstStarScore = 100000;
  level.secondStarScore = 200000;
  level.thirdStarScore = 300000;
  ASSERT_TRUE(Play(level));
  const int price = StoreTable::Row("move")->seedsCount;
  // Exactly the price is owned, so a count of 0 after the purchase shows it was paid in full.
  Own("seed", price);
  ASSERT_TRUE(PlayUntilPage("NoMoreMoves", 4));
  ASSERT_TRUE(StepUntilPage("NoMoreMoves"));
  ASSERT_TRUE(Click("TakeExtraButton"));
  ASSERT_TRUE(StepUntilPage("Store"));
  ASSERT_TRUE(Click("Buy_move"));
  EXPECT_EQ(Owned("seed"), 0);
  EXPECT_EQ(Owned("move"), 1);
  ASSERT_TRUE(Click("StoreCloseButton"));
  ASSERT_TRUE(StepUntilPage("NoMoreMoves"));
  // The same button led to the store while no item was owned; now it takes the one just bought.
  ASSERT_TRUE(Click("TakeExtraButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  // No moves were left, so all five come from the single item.
  EXPECT_EQ(session()->movesCount, 5);
  EXPECT_EQ(Owned("move"), 0);
  EXPECT_EQ(Saved()["move"], 0) << "written at the page change";
  ASSERT_TRUE(PlayUntilPage("NoMoreMoves", 8)) << "five more moves played";
}

}  // namespace
