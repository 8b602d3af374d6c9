#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/slot.h"
#include "chips/chip.h"
#include "platform/scene.h"
#include "powerups/bomb_mix_effect.h"
#include "powerups/powerup_logic.h"
#include "session/session_assistant.h"
#include "support/game_fixture.h"

namespace {

struct SwapCase {
  int moved, other;  // level numbers of the power-ups at (1, 0) and (2, 0)
  std::string effect;
};

void PrintTo(const SwapCase& c, std::ostream* os) {
  *os << c.moved << " onto " << c.other;
}

class PowerupSwap : public GameTest, public ::testing::WithParamInterface<SwapCase> {};

// Dragging one bomb onto another, in either order, places their combination in the second
// bomb's cell; the move is charged and no player swap is counted.
TEST_P(PowerupSwap, TwoBombsDraggedTogetherBecomeTheirCombination) {
  LevelProfile level = Level(FedBoard(6, 6), 20);
  level.SetPowerup(1, 5, GetParam().moved);
  level.SetPowerup(2, 5, GetParam().other);
  Game({level});
  ASSERT_TRUE(Start(1));
  const int moves = session()->movesCount;
  const int swaps = session()->swapEvent;
  Ref<Chip> moved = Slot::GetSlot(1, 0)->GetChip();
  Ref<Chip> other = Slot::GetSlot(2, 0)->GetChip();
  ASSERT_TRUE(Drag(1, 0, Side::Right));
  GameObject* effect = scene().Find(GetParam().effect);
  ASSERT_NE(effect, nullptr) << GetParam().effect << " was not placed";
  EXPECT_EQ(effect->GetComponent<Chip>()->slot(), Slot::GetSlot(2, 0));
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(moved || other) << "the two bombs are gone";
  EXPECT_EQ(session()->movesCount, moves - 1);
  EXPECT_EQ(session()->swapEvent, swaps);
  EXPECT_TRUE(scene().FindObjectsOfType<BombMixEffect>().empty()) << "the effect never ended";
}

INSTANTIATE_TEST_SUITE_P(Powerups, PowerupSwap,
                         ::testing::Values(SwapCase{3, 2, "CrossColorMixEffect"},
                                           SwapCase{2, 3, "CrossColorMixEffect"},
                                           SwapCase{1, 1, "SimpleSimpleMixEffect"},
                                           SwapCase{2, 1, "SimpleCrossMixEffect"}));

using PowerupWin = GameTest;

// A won score level turns its remaining moves into bombs and sets every power-up off
// before the board goes.
TEST_F(PowerupWin, BurnsTheMovesLeftAndLeavesNoPowerupBehind) {
  LevelProfile level = Level(FedBoard(6, 6), 20);
  // All three stars within reach: the first star decides the win.
  level.firstStarScore = 20;
  level.secondStarScore = 40;
  level.thirdStarScore = 60;
  level.SetPowerup(0, 0, 4);
  level.SetPowerup(5, 0, 5);
  Game({level});
  ASSERT_TRUE(Start(1));
  // The game's own move search plays until the goal is reached.
  for (int move = 0; move < 20 && !session()->reachedTheTarget; ++move) {
    std::vector<SessionAssistant::Move> moves = session()->FindMoves();
    ASSERT_FALSE(moves.empty());
    const auto best = std::max_element(moves.begin(), moves.end(),
                                       [](auto& a, auto& b) { return a.potencial < b.potencial; });
    ASSERT_TRUE(Drag(best->fromX, best->fromY, best->toX > best->fromX ? Side::Right : Side::Top));
    ASSERT_TRUE(Settle());
  }
  ASSERT_TRUE(session()->reachedTheTarget);
  const int movesLeft = session()->movesCount;
  ASSERT_GT(movesLeft, 0);
  std::vector<Ref<PowerupLogic>> burned;
  size_t leftOnBoard = 0;
  for (int frame = 0; frame < 60 * 120 && Page() != "YouWin"; ++frame) {
    Step();
    if (!Slot::folder) continue;
    const auto powerups = scene().FindObjectsOfType<PowerupLogic>();
    leftOnBoard = powerups.size();
    for (PowerupLogic* p : powerups)
      if (std::none_of(burned.begin(), burned.end(), [p](auto& r) { return r.get() == p; }))
        burned.push_back(p);
  }
  EXPECT_EQ(Page(), "YouWin");
  EXPECT_EQ(session()->movesCount, 0);
  EXPECT_GE(static_cast<int>(burned.size()), movesLeft) << "fewer bombs than moves left";
  EXPECT_EQ(leftOnBoard, 0u) << "the board went with power-ups on it";
}

}  // namespace
