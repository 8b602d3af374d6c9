#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "platform/scene.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"
#include "support/counts_destruction.h"

namespace {

// What a chip is doing when its object is destroyed.
enum class Doing { Resting, Falling, BeingDestroyed, FallingSwitchedOff };

struct DestroyedWhile {
  const char* what;
  Doing doing;
  int gravityHeld;  // the session's counts it holds just before
  int matchingHeld;
};
void PrintTo(const DestroyedWhile& c, std::ostream* os) {
  *os << c.what;
}

class ChipRelease : public BoardTest {
 protected:
  void Bring(Chip& chip, Doing doing) {
    if (doing == Doing::BeingDestroyed) chip.DestroyChip();
    if (doing == Doing::Falling || doing == Doing::FallingSwitchedOff) {
      // Set back from its cell's centre: it falls, holding gravity, until it lands.
      chip.transform().localPosition = {0, 0.6f, 0};
      chip.WakeUpdates();
      Step();
    }
    if (doing == Doing::FallingSwitchedOff) chip.gameObject()->SetActive(false);
  }
};

class ChipCountsGiven : public ChipRelease, public ::testing::WithParamInterface<DestroyedWhile> {};

// The memory of a dead chip may go some frames later; the session's counts it
// held are given back in the very frame that destroyed it, and only once.
TEST_P(ChipCountsGiven, InTheFrameThatDestroysIt) {
  const DestroyedWhile& c = GetParam();
  Board({"R G"});
  Ref<Chip> chip = ChipAt(0, 0);
  ASSERT_TRUE(chip);
  const int gravityBefore = session()->gravity;
  const int matchingBefore = session()->matching;
  Bring(*chip, c.doing);
  ASSERT_EQ(session()->gravity, gravityBefore + c.gravityHeld);
  ASSERT_EQ(session()->matching, matchingBefore + c.matchingHeld);
  scene().Destroy(chip->gameObject());
  Step();
  EXPECT_FALSE(chip);
  EXPECT_EQ(session()->gravity, gravityBefore);
  EXPECT_EQ(session()->matching, matchingBefore);
  // The frames that release what waited change nothing more.
  Step(4);
  EXPECT_EQ(session()->gravity, gravityBefore);
  EXPECT_EQ(session()->matching, matchingBefore);
}

INSTANTIATE_TEST_SUITE_P(
    States, ChipCountsGiven,
    ::testing::Values(DestroyedWhile{"Resting", Doing::Resting, 0, 0},
                      DestroyedWhile{"Falling", Doing::Falling, 1, 0},
                      DestroyedWhile{"BeingDestroyed", Doing::BeingDestroyed, 0, 1},
                      DestroyedWhile{"FallingSwitchedOff", Doing::FallingSwitchedOff, 0, 0}),
    [](const auto& info) { return std::string(info.param.what); });

// Only the chip classes themselves may wait: a class made from them runs its
// destructor in the frame that destroyed it.
TEST_F(ChipRelease, ClassesDerivedFromTheChipsAreReleasedInTheirFrame) {
  int destroyed = 0;
  for (int i = 0; i < 40; ++i) {
    GameObject* o = Make("Piece");
    o->AddComponent<CountsDestruction<Chip>>(&destroyed);
    o->AddComponent<CountsDestruction<SimpleChip>>(&destroyed);
    scene().Destroy(o);
  }
  Step();
  EXPECT_EQ(destroyed, 80);
}

}  // namespace
