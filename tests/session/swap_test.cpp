/*
 * Drives AnimationAssistant through chip swaps, bomb combinations and blasts on small hand-drawn
 * boards, then checks the chips, sounds and counters that result. A test builds its board, notes
 * the session's counters, starts an action, steps frames and compares. The session's animate count
 * and the swaping flag run through many of the checks: both mark a running swap and must be given
 * back when it ends, even if a chip disappears midway. The refusal tests share one board and a
 * table of cases, so that a blocked swap can be traced to one cause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "obstacles/block_interface.h"
#include "platform/time.h"
#include "powerups/bomb_mix_effect.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"
#include "support/board_input.h"
#include "support/board_test_content.h"
#include "support/side_printer.h"

namespace {

class Swapping : public BoardTest {
 protected:
  std::vector<ContentAssistantItem> ExtraTemplates() override { return TestObstacleTemplates(); }
  void SetUp() override {
    BoardTest::SetUp();
    ListenForSounds(driver, {"SwapSuccess", "SwapFailed"});
  }
  // Counts how often a sound was played in the test's audio backend; SetUp names the two swap
  // sounds that the tests ask about.
  int Played(const std::string& sound) { return driver.backend().audio().TimesPlayed(sound); }
  AnimationAssistant* animation() { return managers.animation; }
  // Swaps chip (x, y) with its neighbour on `side` as a drag would, and lets the swap run out.
  void SwapAt(int x, int y, Side side, bool force = false) {
    // At the edge of the board there is no neighbouring cell, and an empty cell has no chip; both
    // reach SwapTwoItem as a null partner. The 0.6 s that follow outlast a successful exchange,
    // which is over within about 0.25 s, so late effects show up too.
    Chip* chip = ChipAt(x, y);
    Slot* near = (*SlotAt(x, y))[side];
    animation()->SwapTwoItem(chip, near ? near->GetChip() : nullptr, force);
    StepSeconds(0.6f);
  }
  // A swap that makes nothing: "R G R" / "G R G", the corner chips exchanged.
  void NoMatchBoard() {
    // Exchanging (0, 1) and (1, 1) gives G R R above G R G: no row has three alike, and two rows
    // are too few for a column of three.
    Board({"R G R",  //
           "G R G"});
  }
};

TEST_F(Swapping, AMatchStandsUsesAMoveAndIsDestroyedByTheMatchingLoop) {
  // Rows are drawn from the top, so (0, 1) is the upper left red. Exchanged with the green at (1,
  // 1), it turns the upper row into G R R R, a run of three with the green left outside.
  Board({"R G R R",  //
         "B Y B Y"},
        true);
  Chip* moved = ChipAt(1, 1);
  Chip* red = ChipAt(0, 1);
  const int events = session()->eventCount;
  const int moves = session()->movesCount;
  animation()->SwapTwoItem(red, moved, false);
  Step();
  EXPECT_TRUE(animation()->swaping);
  EXPECT_EQ(session()->animate, 1);
  // The swap ends within this time but the reds are still on the board, which lets the checks
  // below see the exchanged chips before Settle gives the matching loop time to destroy them.
  StepSeconds(0.25f);
  EXPECT_FALSE(animation()->swaping);
  EXPECT_EQ(session()->animate, 0);
  EXPECT_EQ(ChipAt(1, 1), red);
  EXPECT_EQ(ChipAt(0, 1), moved);
  EXPECT_EQ(Played("SwapSuccess"), 1);
  EXPECT_EQ(Played("SwapFailed"), 0);
  EXPECT_EQ(session()->movesCount, moves - 1);
  EXPECT_EQ(session()->swapEvent, 1);
  EXPECT_EQ(session()->eventCount, events + 1);
  EXPECT_GT(red->movementID, 0);
  EXPECT_GT(moved->movementID, red->movementID) << "the moved chip's partner is numbered second";
  ASSERT_TRUE(Settle());
  // The green chip was not in the run and keeps (0, 1), while the three cells of the reds stay
  // empty.
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"G . . .", "B Y B Y"}));
}

TEST_F(Swapping, ANoMatchSwapGoesBackAlongTheMirroredArcsAndCostsNothing) {
  NoMatchBoard();
  Chip* a = ChipAt(0, 1);
  Chip* b = ChipAt(1, 1);
  // Both cells lie in one row and share this height, so a difference from it is the bulge of the
  // arc and not progress along the row.
  const float rowY = SlotAt(0, 1)->transform().position().y;
  const int events = session()->eventCount;
  const int moves = session()->movesCount;
  animation()->SwapTwoItem(a, b, false);
  // The moved chip bulges up on the way out and down on the way back; its partner the other way.
  std::vector<float> aLift, bLift;
  // The heights are taken in each frame because the end position alone cannot show the path: both
  // chips finish where they began.
  for (int frame = 0; frame < 40; ++frame) {
    Step();
    aLift.push_back(a->transform().position().y - rowY);
    bLift.push_back(b->transform().position().y - rowY);
  }
  // Index 5 is the sixth frame, on the way out, and index 18 the nineteenth, on the way back. The
  // chips must have opposite lifts in each, and the moved chip's lift must change sign between
  // them.
  const float out = aLift[5], back = aLift[18];
  EXPECT_GT(out, 0.01f);
  EXPECT_LT(back, -0.01f);
  EXPECT_FLOAT_EQ(bLift[5], -out);
  EXPECT_FLOAT_EQ(bLift[18], -back);
  EXPECT_EQ(ChipAt(0, 1), a);
  EXPECT_EQ(ChipAt(1, 1), b);
  // Local positions are relative to the cell that holds the chip, so zero means that it came back
  // exactly to the middle of its own cell.
  EXPECT_EQ(a->transform().localPosition, Vector3{});
  EXPECT_EQ(b->transform().localPosition, Vector3{});
  EXPECT_EQ(Played("SwapFailed"), 1);
  EXPECT_EQ(Played("SwapSuccess"), 0);
  EXPECT_EQ(session()->movesCount, moves);
  EXPECT_EQ(session()->swapEvent, 0);
  EXPECT_EQ(session()->eventCount, events + 1) << "a failed swap is still an event";
  EXPECT_EQ(session()->animate, 0);
  EXPECT_FALSE(animation()->swaping);
}

// A chip broken on the way back, its cell refilled before the swap ends: the newcomer
// keeps the cell, and the survivor lands where the exchange put it.
TEST_F(Swapping, AChipBrokenOnTheWayBackLeavesItsRefilledCellAlone) {
  NoMatchBoard();
  // The chips are held by Ref because b is destroyed during the test; the wait below also accepts
  // a Ref that has become empty.
  Ref<Chip> a = ChipAt(0, 1);
  Ref<Chip> b = ChipAt(1, 1);
  animation()->SwapTwoItem(a.get(), b.get(), false);
  // Stops as soon as the grid has exchanged the chips, while the swap is still running. From here
  // a holds (1, 1) and b holds (0, 1), the cell that is about to be vacated and refilled.
  ASSERT_TRUE(driver.StepUntil([&] { return a->slot() == SlotAt(1, 1); }, 60)) << "no exchange";
  b->DestroyChip();
  ASSERT_TRUE(driver.StepUntil([&] { return !b || !b->slot(); }, 60));
  const Vector3 above = SlotAt(0, 1)->transform().position() + Vector3{0, 0.7f, 0};
  // The newcomer starts 0.7, one cell, above (0, 1). It takes the cell that a would return to, so
  // finishing the way back as usual would put two chips in one place.
  Ref<Chip> newcomer = fields()->GetNewSimpleChip(0, 1, above, 2);
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(animation()->swaping);
  EXPECT_EQ(ChipAt(0, 1), newcomer.get());
  EXPECT_EQ(ChipAt(1, 1), a.get());
  // The newcomer's fall and the interrupted swap must both have given back what they counted, or
  // the board would stay blocked for later swaps.
  EXPECT_EQ(session()->gravity, 0);
  EXPECT_EQ(session()->animate, 0);
  ExpectChipsHeld();
}

TEST_F(Swapping, AVerticalSwapBulgesSideways) {
  Board({"R G",  //
         "G R"});
  Chip* a = ChipAt(0, 0);
  // The two cells share a column, so a change in x can come only from the bulge and not from the
  // way between them.
  const float columnX = SlotAt(0, 0)->transform().position().x;
  animation()->SwapTwoItem(a, ChipAt(0, 1), false);
  Step(5);
  EXPECT_GT(a->transform().position().x - columnX, 0.01f);
}

TEST_F(Swapping, TwoBombsThatCombineBecomeTheEffectInTheSecondCell) {
  NoMatchBoard();
  Chip* a = fields()->AddPowerup(0, 1, "SimpleBomb");
  Chip* b = fields()->AddPowerup(1, 1, "SimpleBomb");
  // Both bombs are brought to rest first, so that the positions compared below are changed by the
  // swap alone.
  Rest(a);
  Rest(b);
  const Vector3 bAt = b->transform().position();
  const int moves = session()->movesCount;
  animation()->SwapTwoItem(a, b, false);
  Step(6);
  EXPECT_EQ(b->transform().position(), bAt) << "only the moved bomb travels";
  EXPECT_GT(a->transform().position().x, SlotAt(0, 1)->transform().position().x);
  // The combination happens in two stages. First both bombs are marked as destroying and the
  // effect takes the second cell, with the swap flag already down but animate still held; the move
  // is charged and animate released only in the next 0.2 s.
  StepSeconds(0.2f);
  EXPECT_TRUE(a->destroying);
  EXPECT_TRUE(b->destroying);
  ASSERT_NE(ChipAt(1, 1), nullptr);
  EXPECT_NE(ChipAt(1, 1)->GetComponent<BombMixEffect>(), nullptr);
  EXPECT_FALSE(animation()->swaping);
  EXPECT_EQ(session()->animate, 1) << "held until the move is charged";
  EXPECT_EQ(session()->movesCount, moves);
  StepSeconds(0.2f);
  EXPECT_EQ(session()->animate, 0);
  EXPECT_EQ(session()->movesCount, moves - 1);
  EXPECT_EQ(session()->swapEvent, 0) << "a combination is no player swap";
  EXPECT_EQ(Played("SwapSuccess") + Played("SwapFailed"), 0);
}

TEST_F(Swapping, AForcedSwapStaysWithoutAMatchAndIsCharged) {
  NoMatchBoard();
  Chip* a = ChipAt(0, 1);
  const int moves = session()->movesCount;
  // This is the exchange that goes back when it is not forced; with force set it stays, sounds
  // like a success and costs one move.
  SwapAt(0, 1, Side::Right, true);
  EXPECT_EQ(ChipAt(1, 1), a);
  EXPECT_EQ(Played("SwapSuccess"), 1);
  EXPECT_EQ(session()->movesCount, moves - 1);
  EXPECT_EQ(session()->swapEvent, 1);
}

// One blocked swap: the name of the case, the cell and direction of the drag, and a step that puts
// the session or the board into the blocking state once the board is built.
struct RefusalCase {
  const char* what;
  int x, y;
  Side side;
  std::function<void(SessionAssistant&, AnimationAssistant&)> prepare;
};

// GoogleTest finds this by argument lookup and uses it when it prints the parameter, instead of
// dumping the bytes of the struct. The case's name is left out because the test name already has
// it.
void PrintTo(const RefusalCase& c, std::ostream* os) {
  *os << "(" << c.x << ", " << c.y << ") towards " << ::testing::PrintToString(c.side);
}

// Takes its board helpers from Swapping and its parameter from the interface, so TEST_F and TEST_P
// can both use it. A TEST_F here must not call GetParam, since it has no parameter.
class SwapRefusals : public Swapping, public ::testing::WithParamInterface<RefusalCase> {
 protected:
  // (1, 0) swapped up makes the bottom row red; (2, 1) is wrapped by a branch; (1, 2) is
  // empty.
  void RefusalBoard() {
    const std::vector<std::string> rows{"Y . B",  //
                                        "G R G",  //
                                        "R G R"};
    // The same rows shape the level and then place the chips. The block has to be set before
    // Build, which takes the finished level.
    LevelProfile level = Layout(rows);
    level.SetBlock(2, 1, 5);
    Build(level);
    Place(rows);
    Play(false);
  }
};

// The control for the table below: with nothing prepared the swap of (1, 0) upwards succeeds, so a
// refusal of that same swap comes from the prepared state.
TEST_F(SwapRefusals, TheBoardAllowsTheMatchingSwap) {
  RefusalBoard();
  SwapAt(1, 0, Side::Top);
  EXPECT_EQ(Played("SwapSuccess"), 1);
}

// Each refusal leaves no trace: no sound, no animation, no counter moved.
TEST_P(SwapRefusals, HaveNoEffect) {
  const RefusalCase& c = GetParam();
  RefusalBoard();
  c.prepare(*session(), *animation());
  // The values are noted after prepare, which may itself set a counter or a flag. With swaping set
  // to true beforehand, for example, the refused swap must leave it true.
  const std::vector<std::string> before = Drawing();
  const int events = session()->eventCount;
  const int moves = session()->movesCount;
  const int animate = session()->animate;
  const bool swaping = animation()->swaping;
  SwapAt(c.x, c.y, c.side);
  EXPECT_EQ(Drawing(), before);
  EXPECT_EQ(Played("SwapSuccess") + Played("SwapFailed"), 0);
  EXPECT_EQ(session()->eventCount, events);
  EXPECT_EQ(session()->movesCount, moves);
  EXPECT_EQ(session()->animate, animate);
  EXPECT_EQ(animation()->swaping, swaping);
}

// Stands in for prepare where the cells chosen are reason enough for the refusal.
void Nothing(SessionAssistant&, AnimationAssistant&) {}

// Eight of the nine cases try the swap that the control allows and change one condition;
// EmptyNeighbour instead drags the chip at (0, 2) towards the empty cell (1, 2).
INSTANTIATE_TEST_SUITE_P(
    Table, SwapRefusals,
    ::testing::Values(
        RefusalCase{"EmptyNeighbour", 0, 2, Side::Right, Nothing},
        RefusalCase{"BlastRunning", 1, 0, Side::Top,
                    [](SessionAssistant& s, AnimationAssistant&) { s.matching = 1; }},
        RefusalCase{"ChipsFalling", 1, 0, Side::Top,
                    [](SessionAssistant& s, AnimationAssistant&) { s.gravity = 1; }},
        RefusalCase{"NoMovesLeft", 1, 0, Side::Top,
                    [](SessionAssistant& s, AnimationAssistant&) { s.movesCount = 0; }},
        RefusalCase{"NoTimeLeft", 1, 0, Side::Top,
                    [](SessionAssistant& s, AnimationAssistant&) {
                      // The kind of limit is changed along with the clock, which makes this a
                      // timed level at zero and not one that is short of moves.
                      LevelProfile::main->limitation = Limitation::Time;
                      s.timeLeft = 0;
                    }},
        RefusalCase{"GoalReached", 1, 0, Side::Top,
                    [](SessionAssistant&, AnimationAssistant& a) { a.iteraction = false; }},
        RefusalCase{"AnotherSwapRunning", 1, 0, Side::Top,
                    [](SessionAssistant&, AnimationAssistant& a) { a.swaping = true; }},
        RefusalCase{"NotPlaying", 1, 0, Side::Top,
                    [](SessionAssistant& s, AnimationAssistant&) { s.isPlaying = false; }},
        RefusalCase{"ChipBeingDestroyed", 1, 0, Side::Top,
                    [](SessionAssistant&, AnimationAssistant&) {
                      // This is the partner above the dragged chip. Only the flag is set, without
                      // DestroyChip, so the chip stays in place and the drawing can be compared.
                      Slot::GetSlot(1, 1)->GetChip()->destroying = true;
                    }}),
    [](const auto& info) { return std::string(info.param.what); });

// A chip held by a branch cannot move, and says so: the failed-swap sound and a
// wiggle of both chips, and still no move spent and nothing exchanged.
class ObstacleRefusals : public SwapRefusals {};

TEST_P(ObstacleRefusals, WiggleAndSoundButChangeNothing) {
  const RefusalCase& c = GetParam();
  RefusalBoard();
  const std::vector<std::string> before = Drawing();
  const int moves = session()->movesCount;
  Chip* moved = ChipAt(c.x, c.y);
  ASSERT_TRUE(moved);
  Slot* near = (*SlotAt(c.x, c.y))[c.side];
  // Calls SwapTwoItem directly and not through SwapAt, because the rotation has to be sampled
  // between frames; after 40 frames it must be back at zero.
  animation()->SwapTwoItem(moved, near ? near->GetChip() : nullptr, false);
  float turned = 0;
  for (int frame = 0; frame < 40; ++frame) {
    turned = std::max(turned, std::fabs(moved->transform().localRotation));
    Step();
  }
  EXPECT_EQ(Played("SwapFailed"), 1);
  EXPECT_EQ(Played("SwapSuccess"), 0);
  EXPECT_GT(turned, 3) << "the chip wiggles";
  EXPECT_FLOAT_EQ(moved->transform().localRotation, 0) << "and comes to rest upright";
  EXPECT_EQ(Drawing(), before);
  EXPECT_EQ(session()->movesCount, moves);
  EXPECT_EQ(session()->animate, 0);
}

// The same pair of cells, (1, 1) and the wrapped (2, 1), is tried from both ends.
INSTANTIATE_TEST_SUITE_P(
    Wrapped, ObstacleRefusals,
    ::testing::Values(RefusalCase{"IntoAWrappedCell", 1, 1, Side::Right, Nothing},
                      RefusalCase{"OutOfAWrappedCell", 2, 1, Side::Left, Nothing}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(Swapping, AChipVanishingMidSwapGivesTheBoardBack) {
  NoMatchBoard();
  Chip* b = ChipAt(1, 1);
  animation()->SwapTwoItem(ChipAt(0, 1), b, false);
  Step(3);
  ASSERT_EQ(session()->animate, 1);
  // Removes the object itself without DestroyChip, so the running swap loses its partner after
  // three frames. The pointer b must not be used after this.
  scene().Destroy(b->gameObject());
  Step(3);
  EXPECT_EQ(session()->animate, 0);
  EXPECT_FALSE(animation()->swaping);
}

TEST_F(Swapping, AnInstantExchangeKeepsScreenPositionsAndRenumbers) {
  LevelProfile level = Layout({"R G B"});
  level.SetBlock(2, 0, 5);
  Build(level);
  Place({"R G B"});
  Play(false);
  Chip* a = ChipAt(0, 0);
  Chip* b = ChipAt(1, 0);
  const Vector3 aAt = a->transform().position();
  const int last = session()->lastMovementId;
  animation()->SwapTwoItemNow(a, b);
  EXPECT_EQ(ChipAt(1, 0), a);
  EXPECT_EQ(ChipAt(0, 0), b);
  EXPECT_EQ(a->transform().position(), aAt) << "it travels there by itself";
  // The first argument gets the next movement number and the second the one after it, as in an
  // animated swap.
  EXPECT_EQ(a->movementID, last + 1);
  EXPECT_EQ(b->movementID, last + 2);
  // The field's own table of chip ids has to follow the exchange as well as the cells.
  EXPECT_EQ(fields()->field->chips(1, 0), a->id);
  // Refused: the same chip, a missing one, a wrapped cell.
  animation()->SwapTwoItemNow(a, a);
  animation()->SwapTwoItemNow(a, nullptr);
  animation()->SwapTwoItemNow(a, ChipAt(2, 0));
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"G R B"}));
  // The refused calls must not use up movement numbers either.
  EXPECT_EQ(session()->lastMovementId, last + 2);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(a->transform().localPosition, Vector3{});
}

TEST_F(Swapping, ABlastPushesChipsByTheirOffsetWithASquaredFalloff) {
  Board({"R G B Y"});
  const Vector3 centre = SlotAt(0, 0)->transform().position();
  // Cells 0.7 apart; radius 1.5, force 2.
  animation()->Explode(centre, 1.5f, 2);
  // By cell: at the centre, 0.7 out, 1.4 out, beyond the radius.
  const float expected[] = {0, 0.7f * 2 * (0.8f / 1.5f) * (0.8f / 1.5f),
                            1.4f * 2 * (0.1f / 1.5f) * (0.1f / 1.5f), 0};
  // The push is offset * force * ((radius - distance) / radius) squared. At 0.7 that is 1.4 *
  // 0.2844, about 0.398; at 1.4 it is 2.8 * 0.0044, about 0.012. The centre chip has no offset,
  // and the last, 2.1 away, is out of reach. No frame runs in between, so the impulses are read as
  // they were given.
  for (int x = 0; x < 4; ++x) {
    EXPECT_NEAR(ChipAt(x, 0)->impulse.x, expected[x], 1e-5f) << x;
    EXPECT_FLOAT_EQ(ChipAt(x, 0)->impulse.y, 0);
  }
}

TEST_F(Swapping, ABlastReachesByWorldDistanceDepthIncluded) {
  Board({"R G B Y"});
  const Vector3 centre = SlotAt(0, 0)->transform().position();
  // The chip of (1, 0) lifted out of its cell's plane, the cell of (2, 0) sunk below the
  // board's: both count in the distance.
  ChipAt(1, 0)->transform().localPosition.z = 1;
  SlotAt(2, 0)->transform().localPosition.z = -1;
  animation()->Explode(centre, 1.5f, 2);
  // The distance is sqrt(0.49 + 1), about 1.22, which makes the falloff about 0.186 and the push
  // about 0.049 in x and 0.069 in z. Measured flat, x would get 0.398, and the chip of (2, 0)
  // would be pushed as well.
  const Vector3 lifted{0.7f, 0, 1};
  const float falloff = (1.5f - lifted.magnitude()) / 1.5f;
  const Vector3 expected = lifted * (2 * falloff * falloff);
  EXPECT_NEAR(ChipAt(1, 0)->impulse.x, expected.x, 1e-5f);
  EXPECT_NEAR(ChipAt(1, 0)->impulse.z, expected.z, 1e-5f);
  EXPECT_EQ(ChipAt(2, 0)->impulse, Vector3{}) << "1.4 across but 1.72 away";
}

}  // namespace
