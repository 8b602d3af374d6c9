/*
 * Checks when a level counts as reached, and how weeds spread. LevelGoals draws a small board with
 * one block, one weed and, for the jelly goal, one jelly, then Start sets the target and begins
 * play. The table test brings each goal to one step short, sees that nothing ends, takes the last
 * step and waits for the session to report success. The remaining tests start a target directly
 * and look at the colour counts, the wait for the score and the growth of weeds after moves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/level_file_fields.h"
#include "platform/engine.h"
#include "session/animation_assistant.h"
#include "support/obstacle_board.h"

namespace {

// A 4 x 3 board: a block in (1, 1), a weed in (3, 0), a one-layer jelly under (0, 0).
// Swapping the first two chips of the top row makes three reds there.
const std::vector<std::string> kChips{"R G R R",  //
                                      "G . G B",  //
                                      "B Y B ."};
// Rows are drawn from the top down while cells count from the bottom up, so the 4 in the last row
// is the weed in (3, 0). Both marked cells are dots in kChips, as they hold no chip.
const std::vector<std::string> kBlocks{"0 0 0 0",  //
                                       "0 1 0 0",  //
                                       "0 0 0 4"};
const std::vector<std::string> kJelly{"0 0 0 0",  //
                                      "0 0 0 0",  //
                                      "1 0 0 0"};

struct GoalCase {
  const char* what;
  FieldTarget target;
  // Brings the board to one step short of the goal.
  std::function<void()> almost;
  // Takes the last step.
  std::function<void()> reach;
};

void PrintTo(const GoalCase& c, std::ostream* os) {
  *os << "goal " << level_file_fields::TargetName(c.target);
}

class LevelGoals : public ObstacleBoard, public ::testing::WithParamInterface<GoalCase> {
 protected:
  void Start(FieldTarget target) {
    // Jelly is drawn for its own goal alone, so the other goals start on a board without it.
    LevelProfile level =
        Drawn(kChips, kBlocks, target == FieldTarget::Jelly ? kJelly : std::vector<std::string>{});
    level.target = target;
    // Two of the first colour and one of the second; the colour case below works these off in two
    // steps.
    level.countOfEachTargetCount = {2, 1, 0, 0, 0, 0};
    level.targetSugarDropsCount = 3;
    BuildDrawn(level, kChips);
    // Swaps the plain chip in the corner for a sugar chip, so that the goal's last step has one to
    // destroy.
    if (target == FieldTarget::SugarDrop) {
      Chip* plain = ChipAt(0, 0);
      plain->ParentRemove();
      plain->SetGravity(false);
      scene().Destroy(plain->gameObject());
      Rest(fields()->GetSugarChip(0, 0, SlotAt(0, 0)->transform().position()));
    }
    session()->EventCounter();
    Play(true);
  }
  bool Reached() {
    // 21 frames are 0.35 seconds at 60 frames per second, just over the third of a second allowed.
    // The second flag is needed because the routine being over does not by itself say that the
    // goal was met.
    return driver.StepUntil([this] { return session()->targetRoutineIsOver; }, 21) &&
           session()->reachedTheTarget;
  }
};

TEST_P(LevelGoals, HoldWhenTheirConditionDoesWithTheFirstStar) {
  const GoalCase& c = GetParam();
  Start(c.target);
  // Grants the first star up front, so the goal's own condition is all that still holds the level
  // open.
  session()->score = 100;
  c.almost();
  // About three times as long as Reached waits, so a goal accepted too early has time to show.
  StepSeconds(1);
  EXPECT_FALSE(session()->targetRoutineIsOver) << "one step short";
  c.reach();
  EXPECT_TRUE(Reached()) << "within a third of a second of the last step";
}

void DestroyAll(const std::string& prefix) {
  Scene& scene = Engine::Current().scene();
  for (GameObject* o : scene.Objects())
    if (o->name.rfind(prefix, 0) == 0) scene.Destroy(o);
}

// For goals whose board already starts one step short, with a single jelly or a single block.
void Nothing() {}

INSTANTIATE_TEST_SUITE_P(
    Table, LevelGoals,
    ::testing::Values(GoalCase{"Jelly", FieldTarget::Jelly, Nothing, [] { DestroyAll("Jelly_"); }},
                      // Weeds stay: only blocks count.
                      GoalCase{"Block", FieldTarget::Block, Nothing, [] { DestroyAll("Block_"); }},
                      GoalCase{"Color", FieldTarget::Color,
                               [] {
                                 SessionAssistant& s = *SessionAssistant::main;
                                 // The first colour is done, while the second still lacks the one
                                 // chip set in Start.
                                 s.countOfEachTargetCount[s.colorMask[0]] = 0;
                               },
                               [] {
                                 SessionAssistant& s = *SessionAssistant::main;
                                 // Below zero on purpose: a count may overshoot, and the goal has
                                 // to hold then too.
                                 s.countOfEachTargetCount[s.colorMask[1]] = -1;
                               }},
                      GoalCase{"SugarDrop", FieldTarget::SugarDrop,
                               [] { SessionAssistant::main->targetSugarDropsCount = 3; },
                               [] { DestroyAll("Sugar"); }}),
    [](const auto& info) { return std::string(info.param.what); });

// TEST_F runs outside the table, so there is no parameter here; GetParam must not be called and
// the target is passed to Start directly.
TEST_F(LevelGoals, ColourCountsGoThroughTheColourMask) {
  Start(FieldTarget::Color);
  const SessionAssistant& s = *session();
  EXPECT_EQ(s.countOfEachTargetCount[s.colorMask[0]], 2);
  EXPECT_EQ(s.countOfEachTargetCount[s.colorMask[1]], 1);
  EXPECT_EQ(s.creatingSugarDropsCount, 0);
}

TEST_F(LevelGoals, AGoalBelowTheFirstStarWaitsForTheScore) {
  Start(FieldTarget::Block);
  EXPECT_EQ(session()->blockCountTotal, 1);
  DestroyAll("Block_");
  // The block is gone but the score is still below the star, so a second passes without an end.
  StepSeconds(1);
  EXPECT_FALSE(session()->targetRoutineIsOver);
  session()->score = 100;
  EXPECT_TRUE(Reached());
}

TEST_F(LevelGoals, WeedsGrowAfterEachMoveThatBrokeNone) {
  Start(FieldTarget::None);
  ASSERT_EQ(Weed::all.size(), 1u);
  // Turns the top row from R G R R into G R R R, a match of three.
  managers.animation->SwapTwoItem(ChipAt(0, 2), ChipAt(1, 2), false);
  ASSERT_TRUE(Settle());
  ASSERT_EQ(session()->swapEvent, 1);
  StepSeconds(0.5f);
  EXPECT_EQ(Weed::all.size(), 2u) << "one weed for the move";
  // A move in which a weed broke grows nothing: the weed's hit records the move.
  managers.animation->SwapTwoItem(ChipAt(0, 0), ChipAt(1, 0), true);
  ASSERT_TRUE(driver.StepUntil([this] { return session()->swapEvent == 2; }, 60));
  // Written after the move is counted and before the board settles, so that it holds 2, the number
  // of this move, by the time growth is decided.
  Weed::lastWeedCrush = session()->swapEvent;
  ASSERT_TRUE(Settle());
  StepSeconds(0.5f);
  EXPECT_EQ(Weed::all.size(), 2u);
}

TEST_F(LevelGoals, TheWeedRoutineEndsOnABoardWithoutWeeds) {
  Board({"R G", "G R"});
  RoutineHandle weeds = session()->StartRoutine(session()->IllnessRoutine());
  // Running at 0.9 seconds and over by 1.1, so the routine gives up after about one second.
  StepSeconds(0.9f);
  EXPECT_TRUE(weeds.IsRunning());
  StepSeconds(0.2f);
  EXPECT_FALSE(weeds.IsRunning());
}

}  // namespace
