/*
 * Checks how a single chip reacts to being destroyed, hidden, flashed or replaced by a power-up,
 * and how it answers questions about matching and potential. Each test draws a small board in
 * letters, acts on a chip directly, then steps frames and reads the session's shared counts. Goal
 * counts are indexed by chip id, where R is 0 and G is 1, and matching stays raised while a
 * destroyed chip still blocks its cell.
 */
#include "chips/chip.h"

#include <gtest/gtest.h>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/simple_chip.h"
#include "platform/animation.h"
#include "platform/sprite_renderer.h"
#include "platform/text_mesh.h"
#include "session/score_bubble.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"
#include "support/board_test_content.h"

namespace {

// Records the name of each sound played, so that tests can count sounds or prove silence.
class Chips : public BoardTest {
 protected:
  std::vector<ContentAssistantItem> ExtraTemplates() override {
    // The name has to agree with the one that the power-up tests enter in session()->powerups.
    return TestObstacleAndPowerupTemplates("Bomb");
  }
  void SetUp() override {
    BoardTest::SetUp();
    shots_ =
        AudioAssistant::onShot.Add([this](const std::string& sound) { sounds.push_back(sound); });
  }
  int Played(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
  std::vector<std::string> sounds;
  // Keeps the listener's subscription as long as the fixture. Declared after sounds, it is
  // destroyed before the vector that its listener writes to.
  Event<const std::string&>::Subscription shots_;
};

TEST_F(Chips, APlainChipHoldsMatchingThenLeavesItsCellAndShrinks) {
  Board({"R G"});
  session()->countOfEachTargetCount[0] = 3;
  // A Ref turns false when its chip is destroyed, which lets the test wait for the end without
  // touching a dead object.
  Ref<Chip> red = ChipAt(0, 0);
  red->DestroyChip();
  EXPECT_TRUE(red->destroying);
  EXPECT_EQ(session()->matching, 1);
  EXPECT_EQ(Played("ChipCrush"), 1);
  StepSeconds(0.05f);
  EXPECT_EQ(ChipAt(0, 0), red.get()) << "it blocks its cell for 0.1 s";
  // Together with the 0.05 s above this makes 0.15 s, just past the 0.1 s for which the cell stays
  // blocked.
  StepSeconds(0.1f);
  EXPECT_EQ(ChipAt(0, 0), nullptr);
  EXPECT_EQ(session()->matching, 0);
  ASSERT_TRUE(red) << "no goal display: it shrinks in place";
  EXPECT_TRUE(red->anim->IsPlaying("Minimizing"));
  ASSERT_TRUE(driver.StepUntil([&] { return !red; }, 120));
  EXPECT_EQ(session()->countOfEachTargetCount[0], 2) << "counted as collected when it goes";
}

TEST_F(Chips, APlainChipFliesToItsGoalDisplayWhileSomeAreStillWanted) {
  Board({"R G"});
  // The chip finds its destination by this object's name, which ends in the colour. The test above
  // makes no such object, so there the chip shrinks in place.
  GameObject* display = Make("ColorTargetItemRed");
  display->transform().SetPosition({3, 5, 0});
  session()->countOfEachTargetCount[0] = 1;
  Ref<Chip> red = ChipAt(0, 0);
  red->DestroyChip();
  StepSeconds(0.2f);
  EXPECT_EQ(red->GetComponent<SpriteRenderer>()->sortingLayerName, "UI");
  EXPECT_FALSE(red->anim->IsPlaying("Minimizing")) << "it shrinks once it has arrived";
  ASSERT_TRUE(driver.StepUntil([&] { return red->anim->IsPlaying("Minimizing"); }, 120));
  EXPECT_EQ(red->transform().position(), display->transform().position());

  // With nothing more wanted of its colour, the next one shrinks where it is.
  Ref<Chip> green = ChipAt(1, 0);
  session()->countOfEachTargetCount[1] = 0;
  // The display exists this time, so the goal count of 0 is the only reason left for green not to
  // fly.
  Make("ColorTargetItemGreen");
  green->DestroyChip();
  StepSeconds(0.2f);
  EXPECT_TRUE(green->anim->IsPlaying("Minimizing"));
}

TEST_F(Chips, AStoneScoresTenAndLeavesAnEffect) {
  Board({"S G"});
  ChipAt(0, 0)->DestroyChip();
  EXPECT_EQ(Played("StoneCrush"), 1);
  StepSeconds(0.15f);
  EXPECT_EQ(session()->score, 10);
  EXPECT_NE(scene().Find("StoneCrush"), nullptr);
  auto bubbles = scene().FindObjectsOfType<ScoreBubble>();
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0]->text->text, "10");
  EXPECT_EQ(bubbles[0]->text->color(), Color::White()) << "a colourless chip scores in white";
}

TEST_F(Chips, DestructionIsAskedOnceAndShieldedByObstacles) {
  LevelProfile level = Layout({". ."});
  // Three guards are tried in turn: an obstacle on the cell, destroyable switched off, and a
  // destruction already running.
  level.SetBlock(0, 0, 5);
  Build(level);
  Place({"R G"});
  Play(false);
  Chip* wrapped = ChipAt(0, 0);
  auto* branch = dynamic_cast<TestObstacle*>(SlotAt(0, 0)->GetBlock());
  wrapped->DestroyChip();
  // The obstacle takes the hit in the chip's place, so the call is not lost.
  EXPECT_EQ(branch->hits, 1);
  EXPECT_FALSE(wrapped->destroying) << "an obstacle shields its chip";
  Chip* green = ChipAt(1, 0);
  green->destroyable = false;
  green->DestroyChip();
  EXPECT_FALSE(green->destroying);
  green->destroyable = true;
  green->DestroyChip();
  // Repeated on purpose: a second call during destruction must neither play the sound again nor
  // raise matching to 2, which would leave the count held.
  green->DestroyChip();
  EXPECT_EQ(Played("ChipCrush"), 1);
  EXPECT_EQ(session()->matching, 1);
}

TEST_F(Chips, HidingShrinksQuietlyAndMayCountForTheGoal) {
  Board({"R G"});
  Chip* bomb = fields()->GetNewBomb(0, 0, "Bomb", {}, 0);
  ASSERT_EQ(bomb, nullptr) << "no such power-up in the catalogue yet";
  session()->powerups = {{"Bomb", "Bomb", true, 1, ""}};
  Ref<Chip> red = fields()->AddPowerup(0, 0, "Bomb");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->id, 0) << "the power-up keeps the old chip's colour";
  Step();
  // The count started at 0 and is not stopped there: replacing the plain chip took it to -1, and
  // hiding the power-up takes it to -2.
  const int before = session()->countOfEachTargetCount[0];
  EXPECT_EQ(before, -1) << "the replaced plain chip counts as gone";
  // Forgets what the replacement may have played, so that the final check speaks for HideChip
  // alone.
  sounds.clear();
  red->HideChip(true);
  EXPECT_EQ(session()->countOfEachTargetCount[0], before - 1) << "it counts as collected";
  EXPECT_EQ(ChipAt(0, 0), nullptr);
  ASSERT_TRUE(driver.StepUntil([&] { return !red; }, 60));
  EXPECT_TRUE(sounds.empty()) << "quietly";
}

TEST_F(Chips, ReadyToMatchWhenNothingFallsOrWhenResting) {
  LevelProfile level = Layout({".g .", ". ."});
  Build(level);
  Place({". G", "R B"});
  Play(false);
  Chip* red = ChipAt(0, 0);
  red->transform().localPosition = {0, 2, 0};  // in mid-air
  EXPECT_TRUE(red->IsMatcheble()) << "nothing on the board falls";
  // Set by hand to stand for a chip falling somewhere. From here on each chip is judged by its own
  // state: off its centre, under an empty cell, or without a colour, it cannot match.
  session()->gravity = 1;
  EXPECT_FALSE(red->IsMatcheble());
  red->transform().localPosition = {};
  EXPECT_FALSE(red->IsMatcheble()) << "the empty cell above it is about to be refilled";
  Chip* blue = ChipAt(1, 0);
  EXPECT_TRUE(blue->IsMatcheble());
  blue->id = -1;
  EXPECT_FALSE(blue->IsMatcheble());
}

TEST_F(Chips, PotentialWeighsTheGoal) {
  Board({"R G", "B Y"});
  EXPECT_EQ(ChipAt(0, 0)->GetPotencial(), 2) << "a plain chip of a score level";
  EXPECT_EQ(Chip::GetPotencial(7), 0);
  EXPECT_EQ(Chip::GetPotencial(-1), 0);
  EXPECT_EQ(Chip::GetPotencial(4), 30);
  // On a colour level the goal decides: red, with 2 still wanted, weighs 11, while green, with
  // none wanted, weighs 1.
  LevelProfile::main->target = FieldTarget::Color;
  session()->countOfEachTargetCount[0] = 2;
  EXPECT_EQ(ChipAt(0, 1)->GetPotencial(), 11) << "red is still wanted";
  EXPECT_EQ(ChipAt(1, 1)->GetPotencial(), 1);
  // The list passed in holds the chips already found, and the chip must not be added to it twice,
  // so the size stays 1.
  std::vector<Chip*> stack{ChipAt(0, 1)};
  EXPECT_EQ(ChipAt(0, 1)->GetDangeredChips(stack).size(), 1u) << "already listed";
}

TEST_F(Chips, AnObstacleBesideAChipAddsToAScoreLevelsPotential) {
  LevelProfile level = Layout({". ."});
  level.SetBlock(1, 0, 1);
  Build(level);
  Place({"R ."});
  // The plain chip's 2 on a score level, plus 10 for the obstacle next to it.
  EXPECT_EQ(ChipAt(0, 0)->GetPotencial(), 12);
}

TEST_F(Chips, FlashingLastsUntilTheNextEvent) {
  Board({"R G"});
  Chip* red = ChipAt(0, 0);
  // The flashing is tied to the event number passed in and goes on while the session's eventCount
  // stays the same; EventCounter moves that number on.
  red->Flashing(session()->eventCount);
  Step();
  EXPECT_TRUE(red->anim->IsPlaying("Flashing"));
  StepSeconds(1);
  EXPECT_TRUE(red->anim->IsPlaying("Flashing"));
  session()->EventCounter();
  StepSeconds(1);
  EXPECT_FALSE(red->anim->IsPlaying("Flashing")) << "stops at the start of its next cycle";
}

TEST_F(Chips, APowerupGoesOnARandomPlainChip) {
  Board({"R G B"});
  session()->powerups = {{"Bomb", "Bomb", true, 1, ""}};
  // With both outer chips marked as matching, the random choice has one candidate left, which
  // makes the result certain.
  ChipAt(0, 0)->GetComponent<SimpleChip>()->SetMatching(true);
  ChipAt(2, 0)->GetComponent<SimpleChip>()->SetMatching(true);
  fields()->AddPowerup("Bomb");
  EXPECT_EQ(ChipAt(1, 0)->powerId, 1) << "the only plain chip not being matched";
  EXPECT_EQ(ChipAt(1, 0)->id, 1);
}

}  // namespace
