#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/slot_for_chip.h"
#include "chips/chip.h"
#include "platform/animation.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"
#include "support/board_input.h"
#include "support/board_test_content.h"

namespace {

using Move = SessionAssistant::Move;

// One possible move only: (0, 0) up with (0, 1) makes three blues in the middle row.
const std::vector<std::string> kOneMove{"G G R R",  //
                                        "G B B R",  //
                                        "B R G G"};
// Two possible moves far apart: the bottom row's blues and the right column's yellows.
const std::vector<std::string> kTwoMoves{"Y B G R Y",  //
                                         "Y G R Y G",  //
                                         "B Y B B Y"};
// No move and no match; a sugar drop in (1, 1).
const std::vector<std::string> kNoMove{"B R G R",  //
                                       "R G B B",  //
                                       "B . R G",  //
                                       "G R R B"};

class MoveSearch : public BoardTest {
 protected:
  std::vector<ContentAssistantItem> ExtraTemplates() override {
    return TestPowerupTemplates("Power");
  }
  std::vector<Move> Moves() { return session()->FindMoves(); }
  // Chips that play their hint flash.
  std::set<Chip*> Flashing() {
    std::set<Chip*> chips;
    for (Chip* chip : scene().FindObjectsOfType<Chip>())
      if (chip->anim && chip->anim->IsPlaying("Flashing")) chips.insert(chip);
    return chips;
  }
  Chip* PutSugar(int x, int y) {
    Chip* sugar = fields()->GetSugarChip(x, y, SlotAt(x, y)->transform().position());
    Rest(sugar);
    return sugar;
  }
  Chip* PutPower(int x, int y, int colour) {
    if (Chip* old = ChipAt(x, y)) {
      old->ParentRemove();
      scene().Destroy(old->gameObject());
    }
    Chip* chip = managers.content->GetItem<Chip>("Power" + std::string(Chip::chipTypes[colour]),
                                                 SlotAt(x, y)->transform().position());
    SlotAt(x, y)->SetChip(chip);
    Rest(chip);
    return chip;
  }
};

TEST_F(MoveSearch, FindsTheOnlySwapWithTheLineItMakes) {
  Board(kOneMove);
  const std::vector<std::string> before = Drawing();
  const std::vector<Move> moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  const Move& move = moves[0];
  EXPECT_EQ((std::vector<int>{move.fromX, move.fromY, move.toX, move.toY}),
            (std::vector<int>{0, 0, 0, 1}));
  ASSERT_TRUE(move.solution);
  EXPECT_EQ(move.solution->count, 3);
  EXPECT_TRUE(move.solution->h);
  EXPECT_EQ(move.solution->id, 2);
  // The same line as the analysis sees it once the swap is really made.
  session()->AnalizSwap(move);
  auto line = SlotAt(0, 1)->slotForChip->MatchAnaliz();
  session()->AnalizSwap(move);
  ASSERT_TRUE(line);
  EXPECT_EQ(move.potencial, line->potential);
  EXPECT_GT(move.potencial, 0);
  // The trial swaps leave the board as it was, at rest.
  EXPECT_EQ(Drawing(), before);
  for (Slot* slot : Slot::all) EXPECT_EQ(slot->GetChip()->transform().localPosition, Vector3{});
  EXPECT_EQ(session()->lastMovementId, 0) << "trial swaps hand out no movement ids";
}

TEST_F(MoveSearch, AWallBetweenTheTwoChipsLeavesNoMove) {
  LevelProfile level = Layout(kOneMove);
  level.SetWallH(0, 1, true);  // between (0, 0) and (0, 1)
  Build(level);
  Place(kOneMove);
  Play(false);
  EXPECT_TRUE(fields()->field->wallsH(0, 0));
  EXPECT_TRUE(Moves().empty());
}

// Listed, but the swap would go back (no match and no combination): no move that stands.
TEST_F(MoveSearch, TwoSpecialChipsSideBySideAreAMoveWithoutAMatchButNoneThatStands) {
  Board({"R G B",  //
         "G B R"});
  EXPECT_TRUE(Moves().empty());
  PutPower(0, 1, 3);
  PutPower(1, 1, 4);
  const std::vector<Move> moves = Moves();
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0].fromX, 0);
  EXPECT_EQ(moves[0].toX, 1);
  EXPECT_EQ(moves[0].potencial, 0);
  EXPECT_FALSE(moves[0].solution);
  EXPECT_TRUE(session()->FindStandingMoves().empty());
  // Two of one colour are no candidate, power-ups or not.
  PutPower(1, 1, 3);
  EXPECT_TRUE(Moves().empty());
}

TEST_F(MoveSearch, TwoBombsThatCombineAreWorthAHundredMore) {
  Board({"R G B",  //
         "G B R"});
  Rest(fields()->AddPowerup(0, 1, "SimpleBomb"));
  Rest(fields()->AddPowerup(1, 1, "CrossBomb"));
  const std::vector<Move> moves = Moves();
  const auto pair = std::find_if(moves.begin(), moves.end(), [](const Move& m) {
    return m.fromX == 0 && m.fromY == 1 && m.toX == 1 && m.toY == 1;
  });
  ASSERT_NE(pair, moves.end());
  EXPECT_GE(pair->potencial, 100);
  EXPECT_FALSE(pair->solution) << "the pair makes no line: the hint has nothing to flash";
}

TEST_F(MoveSearch, AnEmptyNeighbourCountsOnlyBesideAReadyMatch) {
  Board({"R . B",  //
         "G B R"});
  EXPECT_TRUE(Moves().empty());
  Board({"R . B",  //
         "R B G",  //
         "R G B"});
  // Beside the red column the empty cell is listed; beside the blue chip it is not.
  bool besideRed = false;
  for (const Move& move : Moves()) {
    besideRed = besideRed || (move.fromX == 0 && move.fromY == 2 && move.toX == 1);
    EXPECT_FALSE(move.fromX == 1 && move.fromY == 2) << "the empty cell and the blue chip";
  }
  EXPECT_TRUE(besideRed);
}

TEST_F(MoveSearch, TheHintFlashesAfterFiveSecondsOfRestAndOnlyOncePerEvent) {
  Board(kTwoMoves);
  session()->EventCounter();  // the level start's event
  Play(true);
  StepSeconds(5.5f);
  EXPECT_TRUE(Flashing().empty()) << "a second to start, then five of rest";
  StepSeconds(1);
  const std::set<Chip*> hinted = Flashing();
  ASSERT_EQ(hinted.size(), 3u);
  // The flash stays and no other hint (of the other move, say) comes while nothing happens.
  StepSeconds(20);
  EXPECT_EQ(Flashing(), hinted);
  // A swap (that makes nothing) stops it; five seconds of rest later a new hint shows.
  managers.animation->SwapTwoItem(ChipAt(0, 2), ChipAt(1, 2), false);
  StepSeconds(2);
  EXPECT_TRUE(Flashing().empty());
  StepSeconds(4);
  EXPECT_EQ(Flashing().size(), 3u);
}

TEST_F(MoveSearch, AHintFlashesNothingForAPairWithoutALine) {
  Board({"R G B",  //
         "G B R"},
        true);
  PutPower(0, 1, 3);
  PutPower(1, 1, 4);
  StepSeconds(7);
  EXPECT_TRUE(Flashing().empty());
}

class Shuffling : public MoveSearch {
 protected:
  void SetUp() override {
    MoveSearch::SetUp();
    ListenForSounds(driver, {"Shuffle", "YouLose"});
  }
  int Played(const std::string& sound) { return driver.backend().audio().TimesPlayed(sound); }
  float BoardScale() { return Slot::folder->transform().localScale.x; }
  // The board without moves, with only the shuffle's check running.
  void NoMoveBoard() {
    Board(kNoMove);
    sugar = PutSugar(1, 1);
    CheckForMoves();
  }
  void CheckForMoves() {
    // A level start counts as an event; the check runs once after it.
    session()->EventCounter();
    session()->StartRoutine(session()->ShuffleRoutine());
  }
  Chip* sugar = nullptr;
};

TEST_F(Shuffling, ABoardWithoutMovesIsRearrangedAndTheSugarDropStays) {
  NoMoveBoard();
  ASSERT_TRUE(Moves().empty());
  StepSeconds(1.2f);
  EXPECT_FALSE(session()->isPlaying) << "the shuffle closes the gates";
  EXPECT_LT(BoardScale(), 1);
  ASSERT_TRUE(driver.StepUntil([this] { return session()->isPlaying; }, 600));
  EXPECT_EQ(Played("Shuffle"), 1);
  EXPECT_FLOAT_EQ(BoardScale(), 1);
  EXPECT_FLOAT_EQ(Slot::folder->transform().localRotation, 0);
  EXPECT_EQ(ChipAt(1, 1), sugar);
  EXPECT_FALSE(Moves().empty());
  EXPECT_TRUE(session()->FindSolutions().empty());
}

// Two special chips side by side that neither match nor combine are no move to wait for.
TEST_F(Shuffling, ABoardWhoseOnlySwapGoesBackIsRearranged) {
  NoMoveBoard();
  PutPower(0, 3, 3);
  PutPower(1, 3, 4);
  ASSERT_TRUE(driver.StepUntil([this] { return !session()->isPlaying; }, 120))
      << "no shuffle started";
  ASSERT_TRUE(driver.StepUntil([this] { return session()->isPlaying; }, 600));
  EXPECT_EQ(Played("Shuffle"), 1);
  EXPECT_FALSE(Moves().empty());
}

TEST_F(Shuffling, TheShakeShufflesABoardThatHasMoves) {
  Board(kOneMove);
  const std::vector<std::string> before = Drawing();
  RoutineHandle shake = session()->StartRoutine(session()->Shuffle(true));
  ASSERT_TRUE(driver.StepUntil([&] { return !shake.IsRunning(); }, 600));
  EXPECT_NE(Drawing(), before);
  EXPECT_EQ(Played("Shuffle"), 1);
  // Without the shake the same board is left alone.
  const std::vector<std::string> after = Drawing();
  RoutineHandle check = session()->StartRoutine(session()->Shuffle(false));
  EXPECT_FALSE(check.IsRunning());
  EXPECT_EQ(Drawing(), after);
}

TEST_F(Shuffling, NoShuffleOnceTheGoalIsReached) {
  NoMoveBoard();
  session()->targetRoutineIsOver = true;
  StepSeconds(3);
  EXPECT_TRUE(session()->isPlaying);
  EXPECT_FLOAT_EQ(BoardScale(), 1);
  EXPECT_EQ(Played("Shuffle"), 0);
}

TEST_F(Shuffling, ABoardNoArrangementCanSaveIsLost) {
  Board({"R R"});
  CheckForMoves();
  StepSeconds(5);
  EXPECT_FALSE(session()->isPlaying);
  EXPECT_EQ(Played("YouLose"), 1);
  EXPECT_EQ(Played("Shuffle"), 0);
  EXPECT_NEAR(BoardScale(), 0.6f, 1e-3f) << "the board stays shrunk";
}

}  // namespace
