#include "powerups/rainbow_heart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/slot.h"
#include "chips/chip.h"
#include "obstacles/jelly.h"
#include "powerups/lightning.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

using Heart = PowerupTest;

struct Hop {
  Ref<Chip> to;
  int id;
  Color color;
};

// Every hop takes a fresh chip that is not being destroyed; the bolt has the colour of
// the chip it reaches, white for chips without one of the six colours.
TEST_F(Heart, BranchesTakeEachChipOnceNeverADestroyingOneInItsColour) {
  Board({"R S G * B S Y", "S P O S R G *", "G B S Y P S O", "S R * B S G R", "B S G P O S Y",
         "P G S R * B S", "S Y B S G R P"});
  // Chips already on their way out are never hop targets.
  std::vector<Ref<Chip>> leaving;
  for (auto [x, y] : {std::pair{2, 2}, {4, 3}, {3, 4}, {2, 4}, {4, 2}}) {
    ChipAt(x, y)->destroying = true;
    leaving.push_back(ChipAt(x, y));
  }
  Ref<Chip> heart = Put(3, 3, "RainbowHeart");
  Step();
  SetOff(heart.get());
  std::vector<Ref<Lightning>> seen;
  std::vector<Hop> hops;
  for (int frame = 0; frame < 60 * 10 && heart; ++frame) {
    Step();
    for (Lightning* bolt : Bolts()) {
      if (std::any_of(seen.begin(), seen.end(), [bolt](auto& r) { return r.get() == bolt; }))
        continue;
      seen.push_back(bolt);
      Chip* to = bolt->end ? bolt->end->GetComponent<Chip>() : nullptr;
      ASSERT_NE(to, nullptr) << "a bolt that reaches no chip";
      hops.push_back({to, to->id, bolt->color});
    }
  }
  ASSERT_FALSE(heart) << "the heart never finished";
  EXPECT_EQ(session()->matching, 0);
  ASSERT_GT(hops.size(), 6u);
  int white = 0;
  for (size_t i = 0; i < hops.size(); ++i) {
    for (size_t j = 0; j < i; ++j)
      if (hops[i].to && hops[i].to == hops[j].to) ADD_FAILURE() << "a chip taken twice";
    for (const Ref<Chip>& c : leaving) EXPECT_FALSE(hops[i].to && hops[i].to == c);
    const Color expected =
        hops[i].id >= 0 && hops[i].id <= 5 ? Chip::colors[hops[i].id] : Color::White();
    EXPECT_EQ(hops[i].color, expected) << "hop " << i << " to a chip of id " << hops[i].id;
    white += hops[i].color == Color::White();
  }
  EXPECT_GT(white, 0) << "no hop reached a stone or a wildcard; the board does not test that";
  EXPECT_LT(white, static_cast<int>(hops.size()));
}

// Set off, a heart waits for a quiet board before it goes off. Till then the board is not
// at rest: what waits for rest (a bot's next move, a shuffle, the end of the level) does
// not come first and keep it waiting over the cells under it, which do not refill.
TEST_F(Heart, TheBoardIsNotAtRestWhileASetOffHeartWaits) {
  Board({"R G B", "G B R", "B R G"});
  Ref<Chip> heart = Put(1, 1, "RainbowHeart");
  Step();
  ASSERT_TRUE(session()->CanIWait());
  SetOff(heart.get());
  int waited = 0, atRest = 0;
  for (; waited < 60 && session()->matching == 0; ++waited) {
    atRest += session()->CanIWait();
    Step();
  }
  EXPECT_GT(waited, 1) << "it did not wait for a quiet board";
  EXPECT_EQ(atRest, 0) << "the board was at rest while the heart waited to go off";
  ASSERT_GT(session()->matching, 0) << "it never went off";
  EXPECT_TRUE(driver.StepUntil([&] { return !heart; }, 60 * 10));
  EXPECT_TRUE(driver.StepUntil([&] { return session()->CanIWait(); }, 60));
  EXPECT_EQ(session()->arming, 0);
}

// With no chip around, every branch fails its picks: only the heart's own jelly is hit.
TEST_F(Heart, AloneOnTheBoardItOnlyHitsItsOwnJelly) {
  Board({". # .", "# . .", ". R #"});
  Jelly* jelly = AddJelly(1, 0, 2);
  Ref<Chip> heart = Put(1, 0, "RainbowHeart");
  Ref<RainbowHeart> logic = heart->GetComponent<RainbowHeart>();
  Step();
  SetOff(heart.get());
  int branches = 0;
  driver.StepUntil([&] {
    if (logic) branches = std::max(branches, logic->branchCount);
    EXPECT_TRUE(Bolts().empty());
    return !heart;
  });
  EXPECT_FALSE(heart);
  EXPECT_EQ(branches, RainbowHeart::GetBranchCount());
  EXPECT_EQ(jelly->level, 1);
  EXPECT_EQ(session()->matching, 0);
}

}  // namespace
