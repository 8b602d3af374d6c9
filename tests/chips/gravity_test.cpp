/*
 * Tests how chips fall, slide and come to rest. A chip in motion has move set and holds one count
 * of session()->gravity, so the count returns to its old value when all have landed, while a
 * raised matching keeps resting chips from setting off. The tests draw a column or small board,
 * step frames, and compare the cells that own the chips, their offsets from the centre and their
 * speeds.
 */
#include <gtest/gtest.h>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/slot_gravity.h"
#include "obstacles/block_interface.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"
#include "support/board_test_content.h"

namespace {

class Gravity : public BoardTest {
 protected:
  std::vector<ContentAssistantItem> ExtraTemplates() override { return TestObstacleTemplates(); }
  // Frames until every chip rests; the number of landings per chip is counted.
  void Watch(std::vector<Chip*> chips, int frames, std::vector<int>& stops) {
    stops.assign(chips.size(), 0);
    std::vector<bool> moving(chips.size(), false);
    for (int f = 0; f < frames; ++f) {
      Step();
      for (size_t i = 0; i < chips.size(); ++i) {
        // A landing is a change of move from true to false. A chip that never moved counts 0, and
        // one that pauses on its way counts 2.
        if (chips[i]->move) moving[i] = true;
        if (moving[i] && !chips[i]->move) {
          ++stops[i];
          moving[i] = false;
        }
      }
    }
  }
};

TEST_F(Gravity, AColumnFallsAsABlock) {
  Board({"R", "G", "B", ".", "."});
  std::vector<Chip*> column{ChipAt(0, 4), ChipAt(0, 3), ChipAt(0, 2)};
  Step();
  for (Chip* chip : column) EXPECT_TRUE(chip->move) << "all set off together";
  EXPECT_EQ(session()->gravity, 3);
  std::vector<int> stops;
  Watch(column, 120, stops);
  EXPECT_EQ(stops, (std::vector<int>{1, 1, 1})) << "none stops in between";
  EXPECT_EQ(Drawing(), (std::vector<std::string>{".", ".", "R", "G", "B"}));
  EXPECT_EQ(session()->gravity, 0);
  EXPECT_EQ(ChipAt(0, 0)->transform().localPosition, Vector3{});
}

TEST_F(Gravity, DestructionHoldsBackNewFalls) {
  Board({"R", "."});
  session()->matching = 1;
  StepSeconds(0.5f);
  EXPECT_EQ(ChipAt(0, 1), ChipAt(0, 1));
  EXPECT_NE(ChipAt(0, 1), nullptr) << "nothing starts while destruction runs";
  // Once something falls, cells hand on, but a resting chip waits for the destruction.
  session()->gravity = 1;
  Chip* red = ChipAt(0, 1);
  StepSeconds(0.2f);
  EXPECT_EQ(ChipAt(0, 0), red);
  EXPECT_FALSE(red->move);
  session()->gravity = 0;
  session()->matching = 0;
  Step();
  EXPECT_TRUE(red->move);
}

TEST_F(Gravity, SpeedsStartLowAndStayUnderTheLimit) {
  // Twelve cells high with a chip at the bottom, so the new chip has ten cells to fall, enough to
  // reach the speed limit.
  LevelProfile level = Layout({".g", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "R"});
  Build(level);
  Place({".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "R"});
  Play(false);
  Step();
  Chip* made = ChipAt(0, 11);
  ASSERT_NE(made, nullptr);
  const float dt = driver.frameTime();
  EXPECT_FLOAT_EQ(made->velocity, 1) << "created this frame; it moves from the next";
  Step();
  // The speed grows by 20 per second, so one frame adds 20 * dt to the starting 1.
  EXPECT_FLOAT_EQ(made->velocity, 1 + 20 * dt);
  float fastest = 0;
  for (int f = 0; f < 120 && made->move; ++f) {
    Step();
    fastest = std::max(fastest, made->velocity);
  }
  EXPECT_FLOAT_EQ(fastest, Chip::velocityLimit);
  // A chip setting off from rest starts at 3.
  StepSeconds(0.5f);
  ASSERT_EQ(ChipAt(0, 1), made);
  ASSERT_FALSE(made->move);
  Chip* resting = ChipAt(0, 0);
  scene().Destroy(resting->gameObject());
  // Empties the bottom cell so that the chip above can set off again, this time from rest.
  resting->ParentRemove();
  Step();
  EXPECT_TRUE(made->move);
  EXPECT_FLOAT_EQ(made->velocity, 3 + 20 * dt);
}

TEST_F(Gravity, ObstaclesAreNeverSlidPastAndTheirShadowFillsDiagonally) {
  LevelProfile level = Layout({".g .g .g", ". . .", ". . ."});
  // The obstacle sits in the middle cell, so (1, 0) below it cannot be fed from straight above and
  // lies in shadow.
  level.SetBlock(1, 1, 1);
  Build(level);
  EXPECT_TRUE(SlotAt(1, 0)->GetShadow());
  EXPECT_FALSE(SlotAt(0, 0)->GetShadow());
  EXPECT_FALSE(SlotAt(1, 2)->GetShadow()) << "a generator's own cell is never in shadow";
  Place({"R G B", "Y . P", "O . Y"});
  Chip* above = ChipAt(1, 2);
  Play(false);
  StepSeconds(2);
  EXPECT_EQ(ChipAt(1, 2), above) << "a chip above an obstacle stays put";
  EXPECT_NE(ChipAt(1, 0), nullptr) << "the shadowed cell is filled from the side";
  EXPECT_EQ(session()->gravity, 0);
}

// A wall line between two columns closes the corner of a slide across it, though
// the diagonal link itself stays.
class GravityCorner : public Gravity, public ::testing::WithParamInterface<bool> {};

TEST_P(GravityCorner, DecidesTheSlide) {
  const bool walled = GetParam();
  LevelProfile level = Layout({". .", ". ."});
  level.SetWallV(0, 0, walled);  // between (0, 1) and (1, 1)
  level.SetWallV(0, 1, walled);  // between (0, 0) and (1, 0)
  Build(level);
  // Green blocks the way straight down, which leaves red only the slide to the empty (0, 0).
  Place({". R", ". G"});
  Chip* red = ChipAt(1, 1);
  // Holds with and without walls, so the link alone does not tell whether a slide is allowed.
  EXPECT_EQ((*SlotAt(1, 1))[Side::BottomLeft], SlotAt(0, 0));
  Play(false);
  StepSeconds(1);
  EXPECT_EQ(ChipAt(0, 0) == red, !walled);
}

INSTANTIATE_TEST_SUITE_P(OpenAndWalled, GravityCorner, ::testing::Bool());

TEST_F(Gravity, APushedChipReturnsAndLandsOnce) {
  // Both cells are full, so red cannot fall and any movement comes from the push.
  Board({"R", "G"});
  int hits = 0;
  auto shots =
      AudioAssistant::onShot.Add([&](const std::string& sound) { hits += sound == "ChipHit"; });
  Chip* red = ChipAt(0, 1);
  const int before = session()->gravity;
  red->impulse = {3, 2, 0};
  Step();
  // A pushed chip holds gravity like a falling one, and gives it back when it has returned to its
  // centre.
  EXPECT_EQ(session()->gravity, before + 1);
  EXPECT_NE(red->transform().localPosition, Vector3{});
  StepSeconds(4);
  EXPECT_EQ(red->transform().localPosition, Vector3{});
  // The chip may swing before it settles, yet only the final landing may sound.
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(session()->gravity, before);
  EXPECT_FALSE(red->move);
  EXPECT_EQ(ChipAt(0, 1), red);
}

}  // namespace
