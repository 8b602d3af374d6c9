// The way out of a level that ran out of its limit: the offer's title names the
// limit, "Give up" goes straight to the loss page, and that page says why.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/level_profile.h"
#include "platform/draw_item.h"
#include "platform/frame_output.h"
#include "session/session_assistant.h"
#include "support/game_fixture.h"

namespace {

// The two cases swap title and otherTitle, so a popup that showed the same title for both limits
// would fail in one of them.
struct LimitCase {
  Limitation limit;
  const char* title;
  const char* otherTitle;
  const char* reason;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LimitCase.
void PrintTo(const LimitCase& c, std::ostream* out) {
  *out << c.title;
}

class LossPopups : public GameTest, public ::testing::WithParamInterface<LimitCase> {
 protected:
  // Compares the entire label, so "Score 40" does not match a label reading "Score 400".
  bool Shows(const std::string& text) {
    for (const DrawItem& item : driver.backend().lastFrame().drawList)
      if (item.kind == DrawItem::Kind::UIText && item.label().text == text) return true;
    return false;
  }
};

TEST_P(LossPopups, NameTheLimitAndGoFromGiveUpStraightToTheReasonedLoss) {
  LevelProfile level = Level({"?g ?g ?g ?g ?g",  //
                              "?  ?  ?  ?  ?",   //
                              "?  ?  ?  ?  ?",   //
                              "?  ?  ?  ?  ?",   //
                              "?  ?  ?  ?  ?"});
  level.limitation = GetParam().limit;
  level.duration = 30;
  Game({level});
  ASSERT_TRUE(Start(1));
  session()->score = 40;
  // Moves and time are both zeroed, so the counters give no hint of which limit applies; only
  // level.limitation tells the cases apart.
  session()->movesCount = 0;
  session()->timeLeft = 0;
  ASSERT_TRUE(StepUntilPage("NoMoreMoves"));
  EXPECT_TRUE(Shows(GetParam().title));
  EXPECT_FALSE(Shows(GetParam().otherTitle));
  ASSERT_TRUE(Click("DeclineButton"));
  // At most 1200 steps. The page is checked before each step, so the one showing right after the
  // click counts too.
  for (int frame = 0; frame < 60 * 20 && Page() != "YouLose"; ++frame) {
    ASSERT_NE(Page(), "Field") << "the board showed again after \"Give up\"";
    Step();
  }
  // If the loop ran out of steps without reaching the page, the failure is reported here.
  ASSERT_TRUE(StepUntilPage("YouLose"));
  EXPECT_TRUE(Shows("You lose"));
  EXPECT_TRUE(Shows(GetParam().reason));
  EXPECT_TRUE(Shows("Score 40"));
  EXPECT_FALSE(session()->isPlaying);
}

// Test names allow no spaces, so the suffix comes from the limit and not from the title.
INSTANTIATE_TEST_SUITE_P(
    Limits, LossPopups,
    ::testing::Values(LimitCase{Limitation::Moves, "Out of moves", "Out of time",
                                "The moves ran out before the goal"},
                      LimitCase{Limitation::Time, "Out of time", "Out of moves",
                                "The time ran out before the goal"}),
    [](const auto& info) { return info.param.limit == Limitation::Time ? "Time" : "Moves"; });

}  // namespace
