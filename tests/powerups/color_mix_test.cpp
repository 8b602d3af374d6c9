#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/slot.h"
#include "chips/chip.h"
#include "powerups/bomb_mix_effect.h"
#include "powerups/lightning.h"
#include "powerups/simple_bomb.h"
#include "session/session_assistant.h"
#include "support/powerup_fixture.h"

namespace {

using ColorMix = PowerupTest;

// One bomb per colour on the board, each in the colour of the chip it replaces; the
// bolts take the palette in order, whatever those colours are.
TEST_F(ColorMix, PlantsOnePowerupPerColourWithPaletteBolts) {
  Board({"B Y B Y", "Y B Y B", "B Y B Y", "Y B S B"});  // a stone is no plain chip
  ChipAt(1, 0)->HideChip(true);
  BombMixEffect::Mix("SimpleBomb", "ColorBomb", SlotAt(1, 0)->slotForChip);
  std::vector<Ref<Lightning>> bolts;
  std::vector<Color> boltColours;
  std::vector<Ref<SimpleBomb>> planted;
  std::vector<int> plantedColours;
  for (int frame = 0; frame < 60 * 6; ++frame) {
    Step();
    for (Lightning* bolt : Bolts())
      if (std::none_of(bolts.begin(), bolts.end(), [bolt](auto& r) { return r.get() == bolt; })) {
        bolts.push_back(bolt);
        boltColours.push_back(bolt->color);
      }
    for (SimpleBomb* bomb : scene().FindObjectsOfType<SimpleBomb>())
      if (std::none_of(planted.begin(), planted.end(),
                       [bomb](auto& r) { return r.get() == bomb; })) {
        planted.push_back(bomb);
        plantedColours.push_back(bomb->chip->id);
      }
  }
  EXPECT_EQ(boltColours, (std::vector<Color>{Chip::colors[0], Chip::colors[1]}));
  std::sort(plantedColours.begin(), plantedColours.end());
  EXPECT_EQ(plantedColours, (std::vector<int>{2, 3})) << "one blue and one yellow bomb";
  for (auto& bomb : planted) EXPECT_FALSE(bomb) << "a planted bomb never went off";
  EXPECT_EQ(session()->matching, 0);
  EXPECT_TRUE(scene().FindObjectsOfType<BombMixEffect>().empty()) << "the effect never left";
}

// Without a plain chip on the board nothing is planted and the effect still ends.
TEST_F(ColorMix, OnABoardWithoutPlainChipsPlantsNothing) {
  Board({"S S", "S R"});
  ChipAt(1, 0)->HideChip(true);
  BombMixEffect::Mix("ColorBomb", "ColorBomb", SlotAt(1, 0)->slotForChip);
  Ref<Chip> effect = ChipAt(1, 0);
  EXPECT_TRUE(driver.StepUntil([&] { return !effect; }, 60 * 5));
  EXPECT_TRUE(Bolts().empty());
  EXPECT_EQ(session()->matching, 0);
  EXPECT_EQ(Drawing(), (std::vector<std::string>{"S S", "S ."}));
}

}  // namespace
