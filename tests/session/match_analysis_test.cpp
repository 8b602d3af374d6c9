/*
 * Draws small boards as rows of letters, lets the session search them for matches and checks what
 * the search finds, which chips go, what they score and what is left. FindSolutions may report the
 * same chips several times, once from each chip it starts at; MatchSolutions then picks among
 * overlapping solutions and marks the chips of the winners as destroying. Marked chips stay in
 * their slots until time passes, so tests count them straight after the call and compare drawings
 * only after Vanish. In a drawing the last string is row y = 0.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/content_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "platform/text_mesh.h"
#include "session/score_bubble.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"
#include "support/board_test_content.h"

namespace {

using Solution = SessionAssistant::Solution;

class Matching : public BoardTest {
 protected:
  // PowerupPlacement inherits these templates and makes its bombs from them; the plain tests have
  // no combination rules that would ask for one.
  std::vector<ContentAssistantItem> ExtraTemplates() override {
    return TestPowerupTemplates("Bomb");
  }
  void SetUp() override {
    BoardTest::SetUp();
    // The shapes alone: no rule of the game's table leaves a power-up behind.
    session()->combinations.clear();
  }
  std::vector<Solution> Find() { return session()->FindSolutions(); }
  std::optional<Solution> LineAt(int x, int y) { return SlotAt(x, y)->slotForChip->MatchAnaliz(); }
  // Counts through the slots, so a chip is seen only while it still sits in its cell: call this
  // after MatchSolutions and before Vanish. An empty slot adds nothing.
  int Destroying() const {
    int n = 0;
    for (Slot* slot : Slot::all) n += slot->GetChip() && slot->GetChip()->destroying;
    return n;
  }
  std::vector<ScoreBubble*> Bubbles() { return scene().FindObjectsOfType<ScoreBubble>(); }
  // Lets the destroyed chips go with gravity held (out of play nothing falls).
  void Vanish() {
    // Play stays off afterwards. MatchSolutions resolves nothing out of play, so a test that goes
    // on to a second match must be back in play first.
    session()->isPlaying = false;
    StepSeconds(0.5f);
  }
  // Goes all the way to the emptied board. Tests that check eventCount or Destroying right after
  // the match call MatchSolutions themselves, because the marked chips are gone once this returns.
  void Resolve() {
    session()->MatchSolutions(Find());
    Vanish();
  }
};

TEST_F(Matching, VerticalThreeIsOneEventOfNinePoints) {
  Board({"R G",  //
         "R B",  //
         "R G",  //
         "B Y"});
  for (int y = 1; y <= 3; ++y) {
    auto found = LineAt(0, y);
    ASSERT_TRUE(found) << y;
    EXPECT_TRUE(found->v);
    EXPECT_FALSE(found->h);
    EXPECT_EQ(found->count, 3);
    EXPECT_EQ(found->id, 0);
    EXPECT_EQ(found->chips.front(), ChipAt(0, y)) << "the analysed chip comes first";
  }
  // Row 0 is the bottom string, "B Y", so this is the blue chip under the reds, which has no line
  // of its own.
  EXPECT_FALSE(LineAt(0, 0));
  const int event = session()->eventCount;
  session()->MatchSolutions(Find());
  EXPECT_EQ(session()->eventCount, event + 1);
  EXPECT_EQ(Destroying(), 3);
  EXPECT_EQ(session()->score, 9);
  auto bubbles = Bubbles();
  ASSERT_EQ(bubbles.size(), 3u);
  // The bubbles exist as soon as the match is resolved, but their text and colour are read only
  // after a frame has run.
  Step();
  for (auto* bubble : bubbles) {
    EXPECT_EQ(bubble->text->text, "3");
    EXPECT_EQ(bubble->text->color().r, ScoreBubble::colors[0].r) << "in the chips' colour";
    EXPECT_EQ(bubble->gameObject()->parent(), Slot::folder.get()) << "it follows the board";
  }
  Vanish();
  EXPECT_EQ(Drawing(), (std::vector<std::string>{". G", ". B", ". G", "B Y"}));
  EXPECT_EQ(session()->matching, 0);
}

// Points per chip of a line of n, ten per unit of 2^(n - 3) / n, rounded half to even.
class MatchScores : public Matching, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MatchScores, FollowTheFactorTable) {
  const auto [n, perChip] = GetParam();
  std::string line, below;
  // The first n cells are red and the rest alternate by column, as does the row below, so the red
  // line is the only match on the board. For n = 4 the upper row reads "R R R R B G B G B".
  for (int x = 0; x < 9; ++x) {
    line += std::string(x ? " " : "") + (x < n ? "R" : (x % 2 ? "G" : "B"));
    below += std::string(x ? " " : "") + (x % 2 ? "Y" : "P");
  }
  Board({line, below});
  Resolve();
  EXPECT_EQ(session()->score, n * perChip);
  for (auto* bubble : Bubbles()) EXPECT_EQ(bubble->score, perChip);
}

// For n = 6 the factor is 8 / 6 = 1.33, so 13.3 points round to 13 a chip and the line brings 78.
// For n = 7 it is 16 / 7 = 2.29, which rounds up to 23 a chip.
INSTANTIATE_TEST_SUITE_P(Table, MatchScores,
                         ::testing::Values(std::pair{3, 3}, std::pair{4, 5}, std::pair{5, 8},
                                           std::pair{6, 13}, std::pair{7, 23}, std::pair{8, 40},
                                           std::pair{9, 71}));

TEST_F(Matching, HorizontalFiveLeavesOneSolution) {
  Board({"G R R R R R B"});
  auto found = LineAt(3, 0);
  ASSERT_TRUE(found);
  EXPECT_TRUE(found->h);
  EXPECT_EQ(found->count, 5);
  EXPECT_EQ(Find().size(), 5u) << "found from each of its chips";
  Resolve();
  // Five chips at 10 * 4 / 5 = 8 points make 40, so the five overlapping solutions are paid as
  // one.
  EXPECT_EQ(session()->score, 40);
  EXPECT_EQ(Drawing(), std::vector<std::string>{"G . . . . . B"});
}

TEST_F(Matching, AnLKeepsTheCornersSolution) {
  Board({"R G B",  //
         "R B G",  //
         "R R R"});
  auto corner = LineAt(0, 0);
  ASSERT_TRUE(corner);
  EXPECT_TRUE(corner->h && corner->v);
  // Three across and three up share the corner, so the count is 3 + 3 - 1 = 5, and the score below
  // is that of a straight line of five: 5 * 8 = 40. The chips at the ends of the arms see only
  // their own line of three.
  EXPECT_EQ(corner->count, 5);
  const int event = session()->eventCount;
  session()->MatchSolutions(Find());
  EXPECT_EQ(session()->eventCount, event + 1) << "the arms' own solutions are dropped";
  EXPECT_EQ(Destroying(), 5);
  EXPECT_EQ(session()->score, 40);
}

// One chip beside the middle of a line of three is no arm of a T: the line
// stays a match of three and the chip stays.
TEST_F(Matching, AChipBesideTheMiddleOfALineOfThreeIsNotPartOfIt) {
  Board({"G R B",  //
         "R R R",  //
         "B G Y"});
  auto middle = LineAt(1, 1);
  ASSERT_TRUE(middle);
  EXPECT_TRUE(middle->h);
  EXPECT_FALSE(middle->v);
  EXPECT_EQ(middle->count, 3);
  Resolve();
  EXPECT_EQ(session()->score, 9);
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"G R B", ". . .", "B G Y"}));
}

TEST_F(Matching, TwoSeparateLinesAreTwoEvents) {
  // The lines share no chip, so neither shuts the other out and one call resolves both, each
  // raising the event count by one.
  Board({"R R R",  //
         "G B G",  //
         "B B B"});
  const int event = session()->eventCount;
  session()->MatchSolutions(Find());
  EXPECT_EQ(session()->eventCount, event + 2);
  EXPECT_EQ(Destroying(), 6);
}

TEST_F(Matching, SquaresCountOnlyWhenTheSessionSaysSo) {
  Board({"R R G",  //
         "R R B",  //
         "G B G"});
  auto square = SlotAt(0, 1)->slotForChip->MatchSquareAnaliz();
  ASSERT_TRUE(square);
  EXPECT_TRUE(square->q);
  EXPECT_FALSE(square->h || square->v);
  EXPECT_EQ(square->count, 4);
  EXPECT_FALSE(LineAt(0, 1));
  session()->MatchSolutions(Find());
  EXPECT_EQ(Destroying(), 4);

  // The board that follows is the same drawing as before, so the switch alone explains the empty
  // result.
  session()->squareCombination = false;
  Board({"R R G",  //
         "R R B",  //
         "G B G"});
  EXPECT_TRUE(Find().empty());
}

TEST_F(Matching, BlocksOfOneColourMakeOneSquareSolution) {
  Board({"R R R",  //
         "R R R",  //
         "R R R"});
  auto centre = SlotAt(1, 1)->slotForChip->MatchSquareAnaliz();
  ASSERT_TRUE(centre);
  // The centre belongs to four two-by-two squares, yet each chip is counted once: 9, not 16.
  EXPECT_EQ(centre->count, 9);
  Board({"R R G",  //
         "R R B",  //
         "R R G"});
  auto middle = SlotAt(0, 1)->slotForChip->MatchSquareAnaliz();
  ASSERT_TRUE(middle);
  // The middle chip of the left column belongs to the square above it and the one below it, which
  // share a row of two: 4 + 4 - 2 = 6.
  EXPECT_EQ(middle->count, 6) << "two overlapping squares";
}

TEST_F(Matching, ALineBesideASquareGoesWholeOrNotAtAll) {
  // The square fills columns 0 and 1 of the upper two rows and the line runs along y = 1 from x =
  // 0 to 2. They share (0, 1) and (1, 1), so only one of them can be resolved; the potential
  // decides which.
  Board({"R R G B",  //
         "R R R G",  //
         "G B G B"});
  std::vector<Solution> found = Find();
  const auto best = std::max_element(found.begin(), found.end(),
                                     [](auto& a, auto& b) { return a.potential < b.potential; });
  session()->MatchSolutions(found);
  // The winner's chips go; the loser shares a chip and loses the rest too.
  EXPECT_TRUE(best->q) << "four chips are worth more than three";
  EXPECT_EQ(Destroying(), 4);
  EXPECT_FALSE(ChipAt(2, 1)->destroying) << "the line's free chip stays with its line";
}

TEST_F(Matching, AWildcardJoinsEveryColour) {
  Board({"R * R G",  //
         "G B G B"});
  // The analysis starts at the wildcard itself, so the colour has to come from its neighbours: the
  // solution carries the reds' id 0 while the chip keeps its own.
  auto found = LineAt(1, 1);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id, 0);
  EXPECT_EQ(found->count, 3);
  EXPECT_EQ(ChipAt(1, 1)->id, 10) << "the wildcard stays a wildcard";
  session()->MatchSolutions(Find());
  EXPECT_EQ(Destroying(), 3);
}

TEST_F(Matching, ALineRunsAcrossAWall) {
  LevelProfile level = Layout({". . .", ". . ."});
  // The wall has to be in the profile before Build makes the field from it, so this test takes the
  // steps one by one. A wall stops a swap between two cells, but not a line.
  level.SetWallV(0, 0, true);
  Build(level);
  Place({"R R R", "G B G"});
  Play(false);
  auto found = LineAt(0, 1);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->count, 3);
}

TEST_F(Matching, ChipsNotReadyToMatchAreLeftOut) {
  Board({"R R R", "G B G"});
  // With the middle chip out, a single red is left on either side, too few for a line.
  ChipAt(1, 1)->destroying = true;
  EXPECT_TRUE(Find().empty());
  ChipAt(1, 1)->destroying = false;
  // The middle chip is ready again by now, so stopping play is the only thing that can hold the
  // match back.
  session()->isPlaying = false;
  session()->MatchSolutions(Find());
  EXPECT_EQ(Destroying(), 0) << "nothing is resolved out of play";
}

class PowerupPlacement : public Matching {
 protected:
  void SetUp() override {
    Matching::SetUp();
    // Matching::SetUp has emptied the table, so these two rules are the whole of it. No entry in
    // powerups answers to "Missing", and a line of four must still end with the bomb.
    session()->combinations = {{1, "Bomb", true, false, false, 4, "Tag2"},
                               {2, "Missing", true, false, false, 4, ""}};
    // The second name is the start of a template name, to which the match's colour is added: a
    // blue match asks for "BombBlue", or for "NoSuchBombBlue" when this field says "NoSuchBomb".
    session()->powerups = {{"Bomb", "Bomb", true, 1, ""}};
  }
};

TEST_F(PowerupPlacement, GoesOnTheLastMovedPlainChipInTheMatchColour) {
  Board({"G B B B B G", "R G R G R G"});
  // GetMovementID hands out rising numbers, so this chip counts as the last moved of the four
  // blues and its cell is where the bomb must appear.
  ChipAt(3, 1)->movementID = session()->GetMovementID();  // the swapped chip
  session()->MatchSolutions(Find());
  // Looked up again after the match, because the bomb is a new chip in the cell of the one that
  // was swapped.
  Chip* bomb = ChipAt(3, 1);
  ASSERT_NE(bomb, nullptr);
  EXPECT_EQ(bomb->gameObject()->name, "BombBlue");
  EXPECT_EQ(bomb->id, 2);
  EXPECT_FALSE(bomb->destroying);
  EXPECT_TRUE(driver.Logged("Tag 2 combination..."));
  Vanish();
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"G . . B . G", "R G R G R G"}));
}

TEST_F(PowerupPlacement, AMatchOfPowerupsLeavesNone) {
  Board({"G B B B B G", "R G R G R G"});
  for (int x = 1; x <= 4; ++x) {
    Chip* old = ChipAt(x, 1);
    // The bomb takes the old chip's place and colour (2 is blue), and the position is read before
    // the old object is destroyed. From here on ChipAt gives the bomb.
    fields()->GetNewBomb(x, 1, "Bomb", old->transform().position(), 2);
    scene().Destroy(old->gameObject());
    // The bombs are put at rest by hand. A chip that holds a gravity count keeps the session's
    // gravity above zero, and CanIMatch is false as long as it is.
    ChipAt(x, 1)->move = false;
    ChipAt(x, 1)->SetGravity(false);
  }
  Step();
  Resolve();
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"G . . . . G", "R G R G R G"}));
}

TEST_F(PowerupPlacement, AnUnknownTemplateIsAnErrorNamingIt) {
  session()->powerups = {{"Bomb", "NoSuchBomb", true, 1, ""}};
  Board({"G B B B B G", "R G R G R G"});
  try {
    // The exception comes straight out of MatchSolutions and carries the full template name,
    // colour included. One of another type would not be caught here and would fail the test
    // through the framework.
    session()->MatchSolutions(Find());
    FAIL() << "an unknown template must not pass quietly";
  } catch (const UnknownTemplate& error) {
    EXPECT_EQ(error.name, "NoSuchBombBlue");
  }
}

}  // namespace
