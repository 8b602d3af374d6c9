/*
 * Tests two things a cell can carry besides its chip: a generator, which makes new chips for it,
 * and a teleport, which hands a rested chip to another cell. Generator tests usually empty the
 * cell by hand and look at what comes next; teleport tests follow one chip from cell to cell.
 * Level settings count rows from the top, while SlotAt and ChipAt count from the bottom, so in a
 * two-row level the setting for (0, 0) belongs to SlotAt(0, 1). The session's matching, gravity
 * and movesCount are set directly to stand for play elsewhere.
 */
#include <gtest/gtest.h>

#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/slot_generator.h"
#include "chips/slot_teleport.h"
#include "chips/stone_chip.h"
#include "chips/sugar_chip.h"
#include "obstacles/block_interface.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"
#include "support/board_test_content.h"

namespace {

class Generators : public BoardTest {
 protected:
  std::vector<ContentAssistantItem> ExtraTemplates() override { return TestObstacleTemplates(); }
  // Takes the chip of (x, y) away and returns its kind.
  std::string Take(int x, int y) {
    Chip* chip = ChipAt(x, y);
    // An empty cell gives an empty string, so a turn in which nothing was made still shows up in
    // the list from Made.
    if (!chip) return "";
    // A stone is recognised by its component, whatever its chipType says.
    std::string kind = chip->GetComponent<StoneChip>() ? "Stone" : chip->chipType;
    // Frees the cell before the chip goes; destroying it at once, not at the end of a frame, also
    // brings live counts up to date for the next line of a test.
    chip->ParentRemove();
    scene().DestroyImmediate(chip->gameObject());
    return kind;
  }
  // What one generator cell makes in `n` turns.
  std::vector<std::string> Made(int n) {
    std::vector<std::string> kinds;
    for (int i = 0; i < n; ++i) {
      // Longer than the 0.15 s between two chips, so each turn yields one, provided that the cell
      // was emptied the turn before.
      StepSeconds(0.2f);
      kinds.push_back(Take(0, 0));
    }
    return kinds;
  }
};

TEST_F(Generators, MakeAChipJustUpstreamOncePerDelay) {
  Build(Layout({".g"}));
  Play(false);
  Step();
  Chip* made = ChipAt(0, 0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->chipType, "SimpleChip");
  EXPECT_FLOAT_EQ(made->transform().position().y, SlotAt(0, 0)->transform().position().y + 0.4f);
  // With the cell empty again, the delay is all that holds the generator back in the next frame.
  Take(0, 0);
  Step();
  EXPECT_EQ(ChipAt(0, 0), nullptr) << "0.15 s between two chips";
  StepSeconds(0.15f);
  EXPECT_NE(ChipAt(0, 0), nullptr);
}

TEST_F(Generators, WaitWhileTheBoardIsBuiltOrDestructionRuns) {
  Build(Layout({".g"}));
  session()->isPlaying = true;
  // The disabled session stands for a board still being built. isPlaying is already true, so this
  // switch alone must stop the generator.
  session()->SetEnabled(false);
  StepSeconds(0.5f);
  EXPECT_EQ(ChipAt(0, 0), nullptr);
  session()->SetEnabled(true);
  session()->matching = 1;
  StepSeconds(0.5f);
  EXPECT_EQ(ChipAt(0, 0), nullptr);
  session()->matching = 0;
  // One frame is enough, because the delay ran out long before matching dropped to 0.
  Step();
  EXPECT_NE(ChipAt(0, 0), nullptr);
}

TEST_F(Generators, AnObstacleOnTheCellStopsThem) {
  LevelProfile level = Layout({".g"});
  level.SetBlock(0, 0, 1);
  Build(level);
  Play(false);
  StepSeconds(0.5f);
  EXPECT_EQ(ChipAt(0, 0), nullptr);
  SlotAt(0, 0)->SetBlock(nullptr);
  Step();
  EXPECT_NE(ChipAt(0, 0), nullptr);
}

class StonePortion : public Generators, public ::testing::WithParamInterface<float> {};

TEST_P(StonePortion, DecidesStonesAgainstColours) {
  LevelProfile level = Layout({".g"});
  level.buttonPortion = GetParam();
  Build(level);
  Play(false);
  int stones = 0;
  // Each comparison adds 1 for a stone and 0 for anything else.
  for (const std::string& kind : Made(40)) stones += kind == "Stone";
  if (GetParam() == 0) {
    EXPECT_EQ(stones, 0);
  } else if (GetParam() == 1) {
    EXPECT_EQ(stones, 40);
  } else {
    // Half of 40 is 20, and the wide bounds, 6 to 34, leave room for chance while still catching a
    // portion that is ignored.
    EXPECT_TRUE(stones > 5 && stones < 35) << stones;
  }
}

INSTANTIATE_TEST_SUITE_P(Portions, StonePortion, ::testing::Values(0.f, 0.5f, 1.f));

TEST_F(Generators, TwoSugarDropsComeAtTheFirstChanceAndThenByTheLimit) {
  LevelProfile level = Layout({".g"});
  level.target = FieldTarget::SugarDrop;
  level.targetSugarDropsCount = 2;
  level.moveCount = 10;
  Build(level);
  Play(true);
  session()->movesCount = 10;
  EXPECT_EQ(session()->creatingSugarDropsCount, 2);
  StepSeconds(0.2f);
  Chip* drop = ChipAt(0, 0);
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(drop->chipType, "SugarChip");
  EXPECT_EQ(SugarChip::live_count, 1);
  // Keep the first drop alive off the board: chips only until 30 % of the moves are used.
  drop->ParentRemove();
  session()->movesCount = 8;
  EXPECT_EQ(Made(3), (std::vector<std::string>{"SimpleChip", "SimpleChip", "SimpleChip"}));
  // 3 of the 10 moves are now used, which reaches the 30 % mark; with 8 left only 20 % were.
  session()->movesCount = 7;
  // One drop was left to make, so the turn after it gives a plain chip again.
  EXPECT_EQ(Made(2), (std::vector<std::string>{"SugarChip", "SimpleChip"}));
  EXPECT_EQ(session()->creatingSugarDropsCount, 0);
}

TEST_F(Generators, TheNextSugarDropComesOnceTheLastIsCollected) {
  LevelProfile level = Layout({".g"});
  level.target = FieldTarget::SugarDrop;
  level.targetSugarDropsCount = 2;
  Build(level);
  Play(true);
  // Made destroys the drop that it takes, which stands in for collecting it. With no drop alive,
  // the second comes on the next turn without any move being used.
  EXPECT_EQ(Made(1), std::vector<std::string>{"SugarChip"});
  EXPECT_EQ(SugarChip::live_count, 0);

  EXPECT_EQ(Made(1), std::vector<std::string>{"SugarChip"});
}

TEST_F(Generators, ASugarDropIsCollectedInTheFirstFrameOfRest) {
  LevelProfile level = Layout({".g", "."});
  level.target = FieldTarget::SugarDrop;
  level.targetSugarDropsCount = 1;
  // Row 1 from the top is the bottom cell, SlotAt(0, 0), where the drop is collected.
  level.SetSugarDrop(0, 1, true);
  Build(level);
  Play(true);
  // The drop has to be falling before matching is raised, since neither a generator nor a chip at
  // rest starts anything while destruction runs.
  ASSERT_TRUE(driver.StepUntil([&] { return session()->gravity > 0; }, 60));
  session()->matching = 1;  // something is being destroyed elsewhere; the drop falls on
  ASSERT_TRUE(driver.StepUntil([&] { return ChipAt(0, 0) && !ChipAt(0, 0)->move; }, 300));
  Chip* drop = ChipAt(0, 0);
  ASSERT_EQ(drop->chipType, "SugarChip");
  Step(10);
  EXPECT_FALSE(drop->destroying) << "not while destruction runs";
  session()->matching = 0;
  Step();
  EXPECT_TRUE(drop->destroying);
  EXPECT_EQ(session()->targetSugarDropsCount, 1);
  StepSeconds(3);
  EXPECT_EQ(SugarChip::live_count, 0) << "the drop tumbled off the screen";
}

TEST_F(Generators, HitsLeaveASugarDropAlone) {
  LevelProfile level = Layout({".g", "."});
  level.target = FieldTarget::SugarDrop;
  level.targetSugarDropsCount = 1;
  Build(level);
  Play(false);
  session()->creatingSugarDropsCount = 1;
  StepSeconds(1);
  Chip* drop = ChipAt(0, 0);
  ASSERT_TRUE(drop && drop->chipType == "SugarChip");
  // The level marks no collecting cell, so if destroying were set, this call would be the cause.
  drop->DestroyChip();
  EXPECT_FALSE(drop->destroying);
}

using Teleports = Generators;

TEST_F(Teleports, OnlyCellsNamingASlotKeepTheirTeleport) {
  LevelProfile level = Layout({". . #", ". . ."});
  level.SetTeleport(0, 0, LevelProfile::TeleportCode(1, 1));
  level.SetTeleport(1, 0, LevelProfile::TeleportCode(2, 0));  // a hole
  Build(level);
  Step();
  EXPECT_EQ(SlotAt(0, 1)->slotTeleport->target.get(), SlotAt(1, 0));
  // This is the cell set to (1, 0) above. Its target is a hole, so the component is gone, not
  // merely left without a target.
  EXPECT_EQ(SlotAt(1, 1)->GetComponent<SlotTeleport>(), nullptr);
  EXPECT_EQ(SlotAt(0, 0)->GetComponent<SlotTeleport>(), nullptr);
  EXPECT_EQ(SlotAt(0, 0)->slotTeleport, nullptr);
  // The results fit ids counted from 1 along rows of twelve, from the top: 14 - 1 = 13 is column 1
  // of the second row, which is y = 0 here. Id 0 lands at (11, 2), outside this 3 x 2 board.
  EXPECT_EQ(SlotTeleport::ConvertIDtoPosition(14), (int2{1, 0}));
  EXPECT_EQ(SlotTeleport::ConvertIDtoPosition(0), (int2{11, 2}));
}

// The player sees where chips come from and where they go through the board.
TEST_F(Teleports, AndGeneratorsAreMarkedOnTheirCells) {
  LevelProfile level = Layout({".g .", ". ."});
  level.SetTeleport(0, 0, LevelProfile::TeleportCode(1, 1));
  Build(level);
  Step();
  // A mark is a child object of the slot, looked up by name. A sending cell carries TeleportIn and
  // its target TeleportOut, and one cell may have a generator's mark as well.
  auto marks = [&](int x, int y, const char* name) {
    return SlotAt(x, y)->transform().Find(name) != nullptr;
  };
  EXPECT_TRUE(marks(0, 1, "GeneratorMark"));
  EXPECT_TRUE(marks(0, 1, "TeleportIn"));
  EXPECT_TRUE(marks(1, 0, "TeleportOut"));
  for (auto [x, y] : {std::pair{1, 1}, std::pair{0, 0}})
    for (const char* name : {"GeneratorMark", "TeleportIn", "TeleportOut"})
      EXPECT_FALSE(marks(x, y, name)) << x << "," << y << " " << name;
  EXPECT_FALSE(marks(1, 0, "TeleportIn"));
  EXPECT_FALSE(marks(0, 1, "TeleportOut"));
}

TEST_F(Teleports, SendARestedChipWithAShrinkAndGrow) {
  // A hole under the top row, bridged by a teleport.
  LevelProfile level = Layout({".", "#", ".", "."});
  level.SetTeleport(0, 0, LevelProfile::TeleportCode(0, 2));
  Build(level);
  Place({"R", "#", ".", "."});
  Chip* red = ChipAt(0, 3);
  red->transform().localPosition = {0, 0.5f, 0};  // still arriving
  // Together with the raised position, move and the held gravity count put the chip in the state
  // of one still falling. That count must be given back by the end, where gravity is 0.
  red->move = true;
  red->SetGravity(true);
  Play(false);
  Step();
  EXPECT_EQ(ChipAt(0, 3), red) << "not before it has come to rest";
  ASSERT_TRUE(driver.StepUntil([&] { return ChipAt(0, 3) != red; }, 120));
  // The target cell owns the chip from the start of the transfer, while it is still shrinking and
  // can_move is false, so no other chip can take the cell meanwhile.
  EXPECT_EQ(ChipAt(0, 1), red);
  EXPECT_FALSE(red->can_move);
  EXPECT_LT(red->transform().localScale.x, 1);
  ASSERT_TRUE(driver.StepUntil([&] { return red->can_move; }, 120));
  EXPECT_NEAR(red->transform().position().y, SlotAt(0, 1)->transform().position().y, 1e-4f);
  StepSeconds(1);
  EXPECT_EQ(ChipAt(0, 0), red) << "it falls on from the target cell";
  EXPECT_FLOAT_EQ(red->transform().localScale.x, 1);
  EXPECT_EQ(session()->gravity, 0);
}

TEST_F(Teleports, NeverSendTwiceWithinTheDelay) {
  LevelProfile level = Layout({". #", "# .", ". ."});
  // (0, 2) sends to (1, 1); (1, 1)... falls to (1, 0); (0, 0) holds a chip.
  level.SetTeleport(0, 0, LevelProfile::TeleportCode(1, 1));
  Build(level);
  Place({"R #", "# .", "G B"});
  Play(false);
  ASSERT_TRUE(driver.StepUntil([&] { return ChipAt(0, 2) == nullptr; }, 60));
  auto* teleport = SlotAt(0, 2)->slotTeleport;
  // Compared again at the end to tell whether a second send took place.
  const float sent = teleport->lastTime;
  // A chip put back at once is not sent again within 0.15 s.
  StepSeconds(0.05f);
  fields()->GetNewSimpleChip(0, 2, SlotAt(0, 2)->transform().position(), 3);
  // Marks the new chip as rested, since one still arriving would not be sent in any case.
  ChipAt(0, 2)->move = false;
  ChipAt(0, 2)->SetGravity(false);
  Step();
  EXPECT_FLOAT_EQ(teleport->lastTime, sent);
}

TEST_F(Teleports, ACoveredOrTakenTargetReceivesNothing) {
  LevelProfile level = Layout({".", "#", "."});
  level.SetTeleport(0, 0, LevelProfile::TeleportCode(0, 2));
  level.SetBlock(0, 2, 1);
  Build(level);
  Place({"R", "#", "."});
  Play(false);
  StepSeconds(1);
  EXPECT_NE(ChipAt(0, 2), nullptr) << "the target holds an obstacle";
  // The transfer checks the target again when it starts.
  Chip* red = ChipAt(0, 2);
  SlotAt(0, 0)->SetBlock(nullptr);
  Place({".", "#", "G"});
  // Calls the transfer directly, past the teleport's own check. The obstacle is gone but green now
  // fills the cell, so the transfer itself has to refuse.
  managers.animation->TeleportChip(red, SlotAt(0, 0));
  EXPECT_EQ(ChipAt(0, 2), red);
  // The refusal comes before the chip is locked; otherwise red would stay in its cell unable to
  // move.
  EXPECT_TRUE(red->can_move);
}

}  // namespace
