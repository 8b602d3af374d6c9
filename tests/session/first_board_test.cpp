// The first board of a level holds no ready match, the pre-placed power-ups
// included: no points and no goal counted before the first move.
#include <gtest/gtest.h>

#include <filesystem>

#include "board/level_file.h"
#include "chips/chip.h"
#include "platform/scene.h"
#include "session/session_assistant.h"
#include "support/game_fixture.h"

namespace {

struct FirstBoard {
  const char* file;
  uint64_t seed;
};

void PrintTo(const FirstBoard& c, std::ostream* os) {
  *os << c.file << " seed " << c.seed;
}

class FirstBoardTest : public GameTest, public ::testing::WithParamInterface<FirstBoard> {
 protected:
  FirstBoardTest() : GameTest(GetParam().seed) {}
};

TEST_P(FirstBoardTest, ScoresNothingAndCountsNoGoalBeforeTheFirstMove) {
  const LevelProfile level =
      LevelFile::Read(std::filesystem::path(SUGAR_LEVELS_DIR) / GetParam().file);
  Game({level});
  ASSERT_TRUE(Start(1));
  int placed = 0;
  for (const Chip* chip : scene().FindObjectsOfType<Chip>())
    placed += chip->chipType == "RainbowHeart" || chip->chipType == "Ladybird";
  EXPECT_GE(placed, 2) << "the level's heart and ladybirds are on the board";
  StepSeconds(5);
  EXPECT_EQ(session()->score, 0);
  EXPECT_EQ(session()->movesCount, level.moveCount);
  // Level 20's goal counts colours; level 22's does not, and leaves them alone.
  if (level.target == FieldTarget::Color) {
    for (int colour = 0; colour < 6; ++colour) {
      EXPECT_EQ(session()->countOfEachTargetCount[session()->colorMask[colour]],
                level.countOfEachTargetCount[colour])
          << "colour " << colour;
    }
  }
  EXPECT_TRUE(session()->FindSolutions().empty());
}

// Both levels place a rainbow heart and ladybirds (which match every colour)
// among random first chips.
INSTANTIATE_TEST_SUITE_P(PowerupLevels, FirstBoardTest,
                         ::testing::Values(FirstBoard{"020.json", 1}, FirstBoard{"020.json", 2},
                                           FirstBoard{"020.json", 3}, FirstBoard{"022.json", 1},
                                           FirstBoard{"022.json", 2}, FirstBoard{"022.json", 3}));

}  // namespace
