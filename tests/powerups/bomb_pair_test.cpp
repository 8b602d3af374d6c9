/*
 * Checks which pairs of power-ups combine and what a combination leaves on the board. One test
 * runs each listed pair through the lookup, the hash and the actual placing in both orders; the
 * other counts the entries of the whole table and checks that each effect it names can be created.
 */
#include "core/bomb_pair.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "board/content_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "powerups/bomb_mix_effect.h"
#include "support/powerup_fixture.h"

namespace {

const char* const kKinds[] = {"SimpleBomb", "CrossBomb", "ColorBomb", "RainbowHeart", "Ladybird"};

struct MixCase {
  std::string a, b;
  std::string effect;  // "" when the two do not combine
};

void PrintTo(const MixCase& c, std::ostream* os) {
  *os << c.a << "+" << c.b;
}

class Pairs : public PowerupTest, public ::testing::WithParamInterface<MixCase> {};

// The table does not care which bomb was moved onto which.
TEST_P(Pairs, CombineWhateverTheOrder) {
  const MixCase& c = GetParam();
  Board({"R G", "G R"});
  EXPECT_EQ(BombMixEffect::ContainsPair(c.a, c.b), !c.effect.empty());
  EXPECT_EQ(BombMixEffect::ContainsPair(c.b, c.a), !c.effect.empty());
  // Keys that compare equal must hash alike, or a hashed lookup could miss the reversed pair.
  EXPECT_EQ(std::hash<BombPair>{}({c.a, c.b}), std::hash<BombPair>{}({c.b, c.a}));
  // The second pass starts from what the first one left, so for a combining pair the new effect
  // has to replace the earlier effect chip.
  for (const auto& [first, second] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
    Chip* before = ChipAt(0, 0);
    BombMixEffect::Mix(first, second, SlotAt(0, 0)->slotForChip);
    Chip* now = ChipAt(0, 0);
    if (c.effect.empty()) {
      EXPECT_EQ(now, before) << "a pair that does not combine places nothing";
      continue;
    }
    ASSERT_NE(now, before);
    EXPECT_EQ(now->gameObject()->name, c.effect);
    // The effect sits in the cell as a chip, but it must neither be moved nor fall while it works.
    EXPECT_FALSE(now->can_move);
    EXPECT_FALSE(now->gravity());
  }
}

// Six pairs that combine, then six that do not, the last of them a bomb with a plain chip.
INSTANTIATE_TEST_SUITE_P(
    Powerups, Pairs,
    ::testing::Values(MixCase{"CrossBomb", "CrossBomb", "CrossCrossMixEffect"},
                      MixCase{"SimpleBomb", "SimpleBomb", "SimpleSimpleMixEffect"},
                      MixCase{"ColorBomb", "ColorBomb", "ColorColorMixEffect"},
                      MixCase{"SimpleBomb", "CrossBomb", "SimpleCrossMixEffect"},
                      MixCase{"ColorBomb", "CrossBomb", "CrossColorMixEffect"},
                      MixCase{"SimpleBomb", "ColorBomb", "SimpleColorMixEffect"},
                      MixCase{"RainbowHeart", "RainbowHeart", ""},
                      MixCase{"Ladybird", "Ladybird", ""}, MixCase{"RainbowHeart", "Ladybird", ""},
                      MixCase{"SimpleBomb", "RainbowHeart", ""},
                      MixCase{"ColorBomb", "Ladybird", ""},
                      MixCase{"CrossBomb", "SimpleChip", ""}));

using PairTable = PowerupTest;

// Only the three bombs combine: six pairs out of the fifteen the five kinds make.
TEST_F(PairTable, HoldsTheSixPairsOfTheThreeBombs) {
  Board({"R"});
  int pairs = 0;
  // Starting j at i visits each unordered pair once, same-kind pairs included: 5 + 4 + 3 + 2 + 1 =
  // 15.
  for (int i = 0; i < 5; ++i)
    for (int j = i; j < 5; ++j) pairs += BombMixEffect::ContainsPair(kKinds[i], kKinds[j]);
  EXPECT_EQ(pairs, 6);
  // Together with the count above, this rules out a pair stored in both orders or an entry for
  // some other kind.
  EXPECT_EQ(BombMixEffect::data.size(), 6u);
  for (const auto& [pair, effect] : BombMixEffect::data)
    EXPECT_TRUE(ContentAssistant::main->Has(effect)) << effect << " has no template";
}

}  // namespace
