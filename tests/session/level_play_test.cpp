/*
 * Plays whole levels through the game's own screens: a test loads levels, starts one, brings about
 * its end and follows the pages by clicking their buttons. The ends are forced by writing the
 * session's score or remaining moves, and the session then notices the change in the frames that
 * follow. Each StepUntilPage is asserted because the clicks after it need that page. Besides the
 * pages, the tests check what a result leaves behind in lives, opened levels, saved profile,
 * sounds and adverts.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/slot.h"
#include "chips/chip.h"
#include "core/level_profile.h"
#include "map/level_button.h"
#include "platform/offline_advertising_sdk.h"
#include "platform/time.h"
#include "profile/live_system_assistant.h"
#include "profile/user_profile.h"
#include "screens/game_camera.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/game_fixture.h"
#include "support/map_input.h"

namespace {

// A board that refills itself from the top row.
const std::vector<std::string> kBoard{"?g ?g ?g ?g ?g",  //
                                      "?  ?  ?  ?  ?",   //
                                      "?  ?  ?  ?  ?",   //
                                      "?  ?  ?  ?  ?",   //
                                      "?  ?  ?  ?  ?"};

class LevelFlow : public GameTest {
 protected:
  // One move the game's own search finds, dragged through the input.
  ::testing::AssertionResult AnyMove() {
    const std::vector<SessionAssistant::Move> moves = session()->FindMoves();
    if (moves.empty()) return ::testing::AssertionFailure() << "the board has no move";
    const SessionAssistant::Move& move = moves.front();
    // Relies on FindMoves listing each pair from its left or lower chip: a move that does not go
    // right is dragged upwards.
    return Drag(move.fromX, move.fromY, move.toX > move.fromX ? Side::Right : Side::Top);
  }
  // Plays the last move with `score` points and lets the limit run out.
  void LastMoveAt(int score) {
    // One move is left, so the drag below uses up the limit the way a player would.
    session()->movesCount = 1;
    ASSERT_TRUE(AnyMove());
    ASSERT_TRUE(Settle());
    ASSERT_EQ(session()->movesCount, 0);
    // Set after the board has settled, or the points of the move itself would be added on top. A
    // failed ASSERT above leaves this helper but not the calling test.
    session()->score = score;
  }
  // 300 points reach the third star; in these tests 150 is worth one star and 90 none.
  void WinNow() { session()->score = 300; }
};

// The offer of extra moves waits for every chip still breaking (a long
// destruction holds no counter), so the score it is judged on is final.
TEST_F(LevelFlow, OutOfMovesWaitsForEveryChipStillBreaking) {
  Game({Level(kBoard)});
  ASSERT_TRUE(Start(1));
  Ref<Chip> breaking = Slot::GetSlot(2, 2)->GetChip();
  ASSERT_TRUE(breaking);
  // Set by hand to hold the chip in its breaking state for as long as the test needs.
  breaking->destroying = true;
  session()->movesCount = 0;
  StepSeconds(4);
  EXPECT_NE(Page(), "NoMoreMoves") << "offered while a chip was still breaking";
  // The chip must still exist after the wait before its flag can be cleared.
  ASSERT_TRUE(breaking);
  breaking->destroying = false;
  EXPECT_TRUE(StepUntilPage("NoMoreMoves", 10));
}

TEST_F(LevelFlow, ReachingTheThirdStarEndsTheLevelWithinAThirdOfASecond) {
  Game({Level(kBoard)});
  ASSERT_TRUE(Start(1));
  WinNow();
  // At 60 frames per second 0.34 seconds give 20 whole frames, and the extra one below makes 21.
  // The test for zero avoids a division by a missing frame time.
  const int frames = static_cast<int>(driver.frameTime() > 0 ? 0.34f / driver.frameTime() : 0);
  EXPECT_TRUE(driver.StepUntil([this] { return session()->targetRoutineIsOver; }, frames + 1));
  EXPECT_TRUE(session()->reachedTheTarget);
  // The goal page comes before the win page, and the moves left are spent between the two.
  ASSERT_TRUE(StepUntilPage("TargetIsReached", 2));
  EXPECT_FALSE(managers.animation->iteraction) << "no more swaps after the goal";
  EXPECT_EQ(Played("TargetIsReached"), 1);
  ASSERT_TRUE(StepUntilPage("YouWin"));
  EXPECT_EQ(session()->movesCount, 0) << "the moves left are burned";
  EXPECT_GT(session()->score, 300) << "into bombs that scored";
  EXPECT_FALSE(session()->isPlaying);
  EXPECT_EQ(Played("YouWin"), 1);
  EXPECT_EQ(Played("NoMoreMoves"), 0);
  EXPECT_FALSE(GameCamera::main->playing);
  EXPECT_TRUE(Slot::all.empty()) << "the board is removed";
}

TEST_F(LevelFlow, TheFirstStarAtTheLastMoveWins) {
  Game({Level(kBoard)});
  ASSERT_TRUE(Start(1));
  LastMoveAt(150);
  ASSERT_TRUE(StepUntilPage("YouWin"));
  EXPECT_EQ(Played("NoMoreMoves"), 0);
  // No moves are left to turn into bombs, so the score stays close to the 150 that was set.
  EXPECT_GE(profile().GetScore(1), 150);
  EXPECT_LT(profile().GetScore(1), 200) << "one star";
}

TEST_F(LevelFlow, OutOfMovesBelowTheFirstStarOffersExtraMovesOrTheLoss) {
  Game({Level(kBoard)});
  ASSERT_TRUE(Start(1));
  LastMoveAt(90);
  ASSERT_TRUE(StepUntilPage("NoMoreMoves"));
  EXPECT_EQ(Played("NoMoreMoves"), 1);
  EXPECT_TRUE(session()->wait);
  // Without a "move" item the offer leads to the store, and back to the offer unchanged.
  ASSERT_TRUE(Click("TakeExtraButton"));
  ASSERT_TRUE(StepUntilPage("Store"));
  ASSERT_TRUE(Click("StoreCloseButton"));
  ASSERT_TRUE(StepUntilPage("NoMoreMoves"));
  // Neither the visit to the store nor the return may change the count or release the session.
  EXPECT_EQ(session()->movesCount, 0);
  EXPECT_TRUE(session()->wait);
  // With an item in the profile the same button spends it: the item count goes from 1 to 0, the
  // moves from 0 to 5, and the session stops waiting.
  profile().SetItem("move", 1);
  ASSERT_TRUE(Click("TakeExtraButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  EXPECT_EQ(session()->movesCount, 5);
  EXPECT_EQ(profile()["move"], 0);
  EXPECT_FALSE(session()->wait);
  ASSERT_TRUE(AnyMove()) << "play goes on";
  EXPECT_EQ(session()->movesCount, 4);
  // Out again; this time the player declines.
  ASSERT_TRUE(Settle());
  // Writing zero is enough to run out again; no move has to be played.
  session()->movesCount = 0;
  ASSERT_TRUE(StepUntilPage("NoMoreMoves"));
  ASSERT_TRUE(Click("DeclineButton"));
  ASSERT_TRUE(StepUntilPage("YouLose"));
  EXPECT_EQ(Played("YouLose"), 1);
  EXPECT_FALSE(session()->isPlaying);
  EXPECT_EQ(LiveSystemAssistant::lives(), 4) << "a loss keeps the life spent";
}

TEST_F(LevelFlow, TheClockRunsOnGameTimeAndWarnsForTheLastFiveSeconds) {
  LevelProfile level = Level(kBoard);
  level.limitation = Limitation::Time;
  level.duration = 12;
  Game({level});
  ASSERT_TRUE(Start(1));
  const float left = session()->timeLeft;
  // Starting the level already takes some game time, so the clock is compared with this reading
  // and not with the full 12.
  EXPECT_LT(left, 12);
  // Paused: the pause page shows and the clock stands.
  engine().SetPaused(true);
  engine().SetPaused(false);
  ASSERT_TRUE(StepUntilPage("Pause"));
  EXPECT_EQ(Time::timeScale(), 0);
  // Frames go on but game time stands at scale zero, so three seconds must cost the clock nothing.
  StepSeconds(3);
  EXPECT_FLOAT_EQ(session()->timeLeft, left);
  ASSERT_TRUE(Click("ResumeButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  StepSeconds(2);
  EXPECT_LT(session()->timeLeft, left);
  ASSERT_TRUE(StepUntilPage("NoMoreMoves"));
  EXPECT_FLOAT_EQ(session()->timeLeft, 0);
  EXPECT_EQ(Played("TimeWarrning"), 6) << "at 5, 4, 3, 2, 1 and 0 seconds";
  profile().SetItem("time", 1);
  ASSERT_TRUE(Click("TakeExtraButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  // The clock had run down to 0, so all 15 seconds come from the item.
  EXPECT_FLOAT_EQ(session()->timeLeft, 15);
}

TEST_F(LevelFlow, AWinOpensTheNextLevelAndGivesTheLifeBack) {
  // With a third level present, the current level staying at 2 after the replay cannot be due to
  // the list having ended.
  Game({Level(kBoard), Level(kBoard), Level(kBoard)});
  ASSERT_TRUE(Start(1));
  EXPECT_EQ(LiveSystemAssistant::lives(), 4) << "starting costs a life";
  WinNow();
  ASSERT_TRUE(StepUntilPage("YouWin"));
  // Five lives less one for the start, and the win gives that one back.
  EXPECT_EQ(LiveSystemAssistant::lives(), 5);
  EXPECT_EQ(profile().current_level, 2);
  // The win was written to storage.
  const UserProfile saved = Saved();
  EXPECT_EQ(saved.current_level, 2);
  EXPECT_GE(saved.GetScore(1), 300);
  // An older level won again opens nothing new.
  ASSERT_TRUE(Click("WinReplayButton"));
  ASSERT_TRUE(StepUntilPage("LevelSelectedPopup"));
  EXPECT_EQ(LevelProfile::main->level, 1);
  ASSERT_TRUE(Click("StartButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  ASSERT_TRUE(Settle());
  WinNow();
  ASSERT_TRUE(StepUntilPage("YouWin"));
  EXPECT_EQ(profile().current_level, 2);
  // The next level, then a loss there.
  ASSERT_TRUE(Click("NextLevelButton"));
  ASSERT_TRUE(StepUntilPage("LevelSelectedPopup"));
  EXPECT_EQ(LevelProfile::main->level, 2);
  ASSERT_TRUE(Click("StartButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  ASSERT_TRUE(Settle());
  session()->movesCount = 0;
  ASSERT_TRUE(StepUntilPage("NoMoreMoves"));
  ASSERT_TRUE(Click("DeclineButton"));
  ASSERT_TRUE(StepUntilPage("YouLose"));
  // Counted through the test: the replay takes 5 to 4 and its win returns to 5, then the next
  // level takes 4 and the loss leaves it there.
  EXPECT_EQ(LiveSystemAssistant::lives(), 4);
  EXPECT_EQ(profile().current_level, 2);
}

TEST_F(LevelFlow, OnlyTheFirstOfTwoQuickWinsShowsAnAdvert) {
  Game({Level(kBoard)});
  // An advert has to be loaded before the first win can show one.
  driver.adverts().FinishLoading();
  ASSERT_TRUE(Start(1));
  WinNow();
  ASSERT_TRUE(StepUntilPage("YouWin"));
  ASSERT_TRUE(Click("WinReplayButton"));
  ASSERT_TRUE(StepUntilPage("LevelSelectedPopup"));
  ASSERT_TRUE(Click("StartButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  ASSERT_TRUE(Settle());
  WinNow();
  ASSERT_TRUE(StepUntilPage("YouWin"));
  const OfflineAdvertisingSdk::Record& record = driver.adverts().record();
  EXPECT_EQ(record.shown.size(), 1u);
  // The second win still asks for a load although it shows nothing, which gives three loads
  // against one advert shown.
  EXPECT_EQ(record.loads.size(), 3u) << "one at start-up and a fresh one after each win";
  EXPECT_TRUE(driver.Logged("SHOW INTERSTITIAL"));
}

TEST_F(LevelFlow, QuittingFromThePauseLeavesTheBoardForTheLevelList) {
  // Two levels, so the map has a second button that is still locked.
  Game({Level(kBoard), Level(kBoard)});
  ASSERT_TRUE(Start(1));
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(StepUntilPage("Pause"));
  ASSERT_TRUE(Click("PauseQuitButton"));
  ASSERT_TRUE(StepUntilPage("LevelList"));
  EXPECT_FALSE(session()->isPlaying);
  EXPECT_TRUE(Slot::all.empty());
  EXPECT_FALSE(GameCamera::main->playing);
  EXPECT_EQ(LiveSystemAssistant::lives(), 4) << "a level left is a level lost";
  // The map leads into a level the player has reached, and into no other.
  StepSeconds(0.5f);
  // Asserted first because the lock check below reads through the pointer.
  ASSERT_TRUE(MapButton(scene(), 2));
  EXPECT_FALSE(MapButton(scene(), 1)->IsLocked());
  EXPECT_TRUE(MapButton(scene(), 2)->IsLocked());
  // The tap itself has to land even though the button is locked; what must not follow is a change
  // of page, checked half a second later.
  ASSERT_TRUE(TapMapButton(driver, 2));
  StepSeconds(0.5f);
  EXPECT_EQ(Page(), "LevelList");
  ASSERT_TRUE(TapMapButton(driver, 1));
  ASSERT_TRUE(StepUntilPage("LevelSelectedPopup"));
}

TEST_F(LevelFlow, TheBackKeyPausesAndResumes) {
  Game({Level(kBoard)});
  ASSERT_TRUE(Start(1));
  // Press and release fall in separate frames, so each is seen on its own and the next call counts
  // as a new press.
  auto back = [this] {
    driver.backend().PressKey(KeyCode::Escape);
    Step();
    driver.backend().ReleaseKey(KeyCode::Escape);
    Step();
  };
  back();
  ASSERT_TRUE(StepUntilPage("Pause"));
  back();
  ASSERT_TRUE(StepUntilPage("Field"));
  EXPECT_TRUE(session()->isPlaying);
}

TEST_F(LevelFlow, TheGoalNamesFollowTheLevelKind) {
  Game({Level(kBoard)});
  // The last entry casts 9, a value none of the named targets in this table stands for, to reach
  // the fallback name.
  const std::pair<FieldTarget, const char*> names[] = {
      {FieldTarget::None, "Target Score"},    {FieldTarget::Jelly, "Jelly Crush"},
      {FieldTarget::Block, "Block Crush"},    {FieldTarget::Color, "Color Collection"},
      {FieldTarget::SugarDrop, "Sugar Drop"}, {static_cast<FieldTarget>(9), "Unknown"}};
  // A bare profile is enough, since the name is looked up from LevelProfile::main and no level has
  // to be started.
  LevelProfile::main = std::make_shared<LevelProfile>();
  for (auto [target, name] : names) {
    LevelProfile::main->target = target;
    EXPECT_EQ(session()->GetTargetModeName(), name);
  }
}

}  // namespace
