// Whole levels played by a bot through real drags, on seeds where play once
// froze: every move must bring the board back to rest, and a level is lost
// only when its moves are spent.
#include <gtest/gtest.h>

#include <algorithm>

#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/game_fixture.h"

namespace {

class SeededPlay : public GameTest, public ::testing::WithParamInterface<uint64_t> {
 protected:
  SeededPlay() : GameTest(GetParam()) {}
};

// The game's best move whenever the board rests, on a plain 9 x 9 score
// level of 30 moves, which runs until its moves are spent.
TEST_P(SeededPlay, EveryMoveComesBackToRestAndTheLevelEndsWithItsMovesSpent) {
  Game({LevelProfile()});
  ASSERT_TRUE(Start(1));
  const SessionAssistant& s = *session();
  auto resting = [&]() -> bool {
    return s.animate == 0 && s.matching == 0 && s.gravity == 0 && !managers.animation->swaping;
  };
  for (int move = 1; move <= 60 && s.isPlaying && s.movesCount > 0; ++move) {
    // A player drags as soon as the board looks still.
    const bool rested = driver.StepUntil(
        [&]() -> bool { return !s.isPlaying || (resting() && !session()->FindMoves().empty()); },
        1200);
    ASSERT_TRUE(rested) << "before move " << move << ": gravity " << s.gravity << ", matching "
                        << s.matching << ", playing " << s.isPlaying << ", moves left "
                        << s.movesCount;
    if (!s.isPlaying) break;
    std::vector<SessionAssistant::Move> moves = session()->FindMoves();
    const auto best =
        std::max_element(moves.begin(), moves.end(),
                         [](const auto& a, const auto& b) { return a.potencial < b.potencial; });
    ASSERT_TRUE(Drag(best->fromX, best->fromY, best->toX > best->fromX ? Side::Right : Side::Top))
        << "move " << move;
  }
  driver.StepUntil([this] { return Page() == "YouLose" || Page() == "YouWin"; }, 3600);
  EXPECT_EQ(s.movesCount, 0) << "\"" << Page() << "\" with moves left";
}

INSTANTIATE_TEST_SUITE_P(Seeds, SeededPlay,
                         ::testing::Values(uint64_t{97}, uint64_t{3}, uint64_t{11}));

}  // namespace
