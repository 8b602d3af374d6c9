#include <gtest/gtest.h>

#include "board/level.h"
#include "profile/live_system_assistant.h"
#include "profile/user_profile.h"
#include "session/session_assistant.h"
#include "support/game_fixture.h"

namespace {

using WholeLevel = GameTest;

// A level played from its start popup to its win by drags on the board, each
// chosen by the move search and made with the mouse, as a player would.
TEST_F(WholeLevel, IsPlayedByDragsFromItsPopupToTheWinAndSaved) {
  const LevelProfile level = FedLevel(6, 20, {30, 60, 90});
  Game({level, level});
  Level::LoadLevel(1);
  ASSERT_TRUE(StepUntilPage("LevelSelectedPopup"));
  ASSERT_TRUE(Click("StartButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  ASSERT_TRUE(Settle());
  ASSERT_TRUE(PlayUntilPage("YouWin"));
  EXPECT_GT(session()->swapEvent, 0);
  EXPECT_EQ(Played("SwapSuccess"), session()->swapEvent) << "every move was a drag that swapped";
  EXPECT_GE(session()->score, 90);
  EXPECT_LT(session()->swapEvent, 20) << "won before the moves ran out";
  EXPECT_EQ(LiveSystemAssistant::lives(), 5);
  const UserProfile saved = Saved();
  EXPECT_EQ(saved.GetScore(1), session()->score);
  EXPECT_EQ(saved.current_level, 2);
}

}  // namespace
