// Chips are seen only through the board's frame: a refill enters from inside
// the top edge instead of sliding over the frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/draw_item.h"
#include "platform/frame_output.h"
#include "session/session_assistant.h"
#include "support/drawn_rects.h"
#include "support/game_fixture.h"

namespace {

using BoardClip = GameTest;

TEST_F(BoardClip, RefillChipsAreNeverDrawnOutsideTheBoardsFrame) {
  // Generators along the top row: every match refills from above the board.
  Game({Level(FedBoard(6, 6))});
  ASSERT_TRUE(Start(1));
  int chipsSeen = 0, framesWithAChipAboveTheBoard = 0;
  auto check = [&] {
    const std::vector<DrawItem>& drawn = driver.backend().lastFrame().drawList;
    Rect board{};
    bool any = false;
    for (const DrawItem& item : drawn)
      if (item.kind == DrawItem::Kind::Sprite && item.sprite == "slot") {
        board = any ? Union(board, Bounds(item)) : Bounds(item);
        any = true;
      }
    if (!any) return;
    bool above = false;
    for (const DrawItem& item : drawn) {
      if (item.kind != DrawItem::Kind::Sprite || !item.sprite.starts_with("chip_")) continue;
      ++chipsSeen;
      const Rect placed = Bounds(item);
      above = above || placed.yMax() > board.yMax() + 1;
      const Rect shown = Shown(item);
      if (shown.width <= 0 || shown.height <= 0) continue;
      ASSERT_GE(shown.x, board.x - 0.5f) << item.sprite;
      ASSERT_GE(shown.y, board.y - 0.5f) << item.sprite;
      ASSERT_LE(shown.xMax(), board.xMax() + 0.5f) << item.sprite;
      ASSERT_LE(shown.yMax(), board.yMax() + 0.5f) << item.sprite << " shows above the frame";
    }
    framesWithAChipAboveTheBoard += above;
  };
  for (int move = 0; move < 4; ++move) {
    const std::vector<SessionAssistant::Move> moves = session()->FindMoves();
    ASSERT_FALSE(moves.empty());
    const SessionAssistant::Move& m = moves.front();
    ASSERT_TRUE(Drag(m.fromX, m.fromY, m.toX > m.fromX ? Side::Right : Side::Top));
    // On until the board offers the next move (one left without any is shuffled).
    for (int frame = 0; frame < 150 || session()->FindMoves().empty(); ++frame) {
      ASSERT_LT(frame, 60 * 30) << "no move to make after move " << move;
      Step();
      check();
      if (HasFatalFailure()) return;
    }
  }
  EXPECT_GT(chipsSeen, 0);
  EXPECT_GT(framesWithAChipAboveTheBoard, 0) << "refills did start above the board";
}

}  // namespace
