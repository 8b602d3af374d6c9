/*
 * Checks how an award factor becomes points and how an award is shown on the board. AwardScore
 * both returns the points and adds them to the session's score, and an award made through a slot
 * also leaves a bubble that removes itself after a while.
 */
#include "session/scoring.h"

#include <gtest/gtest.h>

#include "board/slot.h"
#include "platform/text_mesh.h"
#include "session/score_bubble.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"

namespace {

struct AwardCase {
  float factor;
  int points;
};

void PrintTo(const AwardCase& c, std::ostream* os) {
  *os << "factor " << c.factor << " gives " << c.points;
}

// Every case gets a fresh fixture, so the session's score starts from nothing and must equal the
// one award.
class Awards : public BoardTest, public ::testing::WithParamInterface<AwardCase> {};

// Ten points per unit of factor, a half going to the even neighbour.
TEST_P(Awards, RoundHalfToEven) {
  EXPECT_EQ(AwardScore(GetParam().factor, {}, 0), GetParam().points);
  EXPECT_EQ(session()->score, GetParam().points);
}

// The halves show the rounding: 0.25 gives 2.5 and goes down to 2, while 0.75 gives 7.5 and goes
// up to 8.
INSTANTIATE_TEST_SUITE_P(Table, Awards,
                         ::testing::Values(AwardCase{0.25f, 2}, AwardCase{0.75f, 8},
                                           AwardCase{0.125f, 1}, AwardCase{0.3f, 3},
                                           AwardCase{1, 10}, AwardCase{10, 100}));

using Scoring = BoardTest;

TEST_F(Scoring, ACellAwardShowsAWhiteBubbleThatGoesWithTheBoard) {
  Board({"R G"});
  // The argument is a factor, not points: 1 is worth 10.
  SlotAt(1, 0)->SetScore(1);
  EXPECT_EQ(session()->score, 10);
  Step();
  auto bubbles = scene().FindObjectsOfType<ScoreBubble>();
  ASSERT_EQ(bubbles.size(), 1u);
  // -1 means that the award belongs to no chip colour, and the bubble is then white.
  EXPECT_EQ(bubbles[0]->colorID, -1);
  EXPECT_EQ(bubbles[0]->text->text, "10");
  EXPECT_EQ(bubbles[0]->text->color(), Color::White());
  EXPECT_EQ(bubbles[0]->transform().position(), SlotAt(1, 0)->transform().position());
  StepSeconds(1.5f);
  EXPECT_TRUE(scene().FindObjectsOfType<ScoreBubble>().empty()) << "gone when its animation ends";
  EXPECT_EQ(ScoreBubble::ColorOf(7), Color::White());
}

}  // namespace
