/*
 * Builds boards from level profiles and checks the slots, chips, obstacles, walls and power-ups
 * that result, then what BlockCrush does to them. Profiles store rows from the top while the board
 * counts them from the bottom, so a stored row y is looked up as height - 1 - y. Colours in a
 * profile pass through the session's random mask, so expected ids are read from that mask after
 * Build.
 */
#include <gtest/gtest.h>

#include <set>

#include "board/field_assistant.h"
#include "board/slot.h"
#include "board/util.h"
#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "chips/slot_generator.h"
#include "obstacles/block_interface.h"
#include "platform/sprite_renderer.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"
#include "support/board_test_content.h"

namespace {

class BoardConstruction : public BoardTest {
 protected:
  // Adds the templates the obstacle and power-up tests need, with the power-up chip registered
  // under "TestBomb".
  std::vector<ContentAssistantItem> ExtraTemplates() override {
    return TestObstacleAndPowerupTemplates("TestBomb");
  }
  // Wall pieces are children of slots. rfind with position 0 is a starts-with test, and its result
  // adds 0 or 1.
  static int WallPieces() {
    int n = 0;
    for (Slot* slot : Slot::all)
      for (GameObject* child : slot->gameObject()->children())
        n += child->name.rfind("Wall_", 0) == 0;
    return n;
  }
};

// Nine slots 0.7 apart span 8 * 0.7 = 5.6, so the outer centres lie at -2.8 and 2.8.
TEST_F(BoardConstruction, SlotsAreCentredOnTheOrigin) {
  Build(LevelProfile{});
  EXPECT_FLOAT_EQ(fields()->slotoffset, 0.7f);
  const Vector3 first = scene().Find("Slot_0x0")->transform().position();
  const Vector3 last = scene().Find("Slot_8x8")->transform().position();
  EXPECT_FLOAT_EQ(first.x, -2.8f);
  EXPECT_FLOAT_EQ(first.y, -2.8f);
  EXPECT_FLOAT_EQ(last.x, 2.8f);
  EXPECT_FLOAT_EQ(last.y, 2.8f);
  EXPECT_EQ(Slot::all.size(), 81u);
  EXPECT_EQ(SlotAt(3, 5)->key(), "3_5");
  // An even width puts the middle between two columns.
  LevelProfile even;
  even.width = 8;
  Build(even);
  // Eight columns have their middle at 3.5, so column 0 lies at -2.45.
  EXPECT_FLOAT_EQ(SlotAt(0, 0)->transform().position().x, -0.7f * 3.5f);
}

TEST_F(BoardConstruction, ProfileRowZeroIsTheTopRow) {
  LevelProfile level;  // generators along stored row 0
  level.height = 7;
  // Empties every cell first, so the stone set next is the only chip the profile asks for.
  level.chip.fill(-1);
  level.SetChip(2, 0, 9);
  // With a height of 7, stored row 6 becomes board row 0 and stored row 0 becomes board row 6.
  level.SetSlot(4, 6, false);
  Build(level);
  for (int x = 0; x < level.width; ++x) {
    EXPECT_NE(SlotAt(x, 6)->GetComponent<SlotGenerator>(), nullptr) << x;
    // The slot at (4, 0) was switched off, so a missing slot counts as having no generator.
    EXPECT_EQ(SlotAt(x, 0) ? SlotAt(x, 0)->GetComponent<SlotGenerator>() : nullptr, nullptr);
  }
  ASSERT_NE(ChipAt(2, 6), nullptr);
  EXPECT_EQ(ChipAt(2, 6)->gameObject()->name, "Stone");
  EXPECT_EQ(SlotAt(4, 0), nullptr) << "stored row 6 is board row 0";
}

// Ids are compared only across straight sides, so equal chips may still touch diagonally. Several
// seeds are tried because one lucky layout would prove little.
TEST_F(BoardConstruction, RandomFirstChipsNeverRepeatAStraightNeighbour) {
  for (uint64_t seed : {1, 2, 3, 4, 5}) {
    Random::InitState(seed);
    Build(LevelProfile{});
    int chips = 0;
    for (Slot* slot : Slot::all) {
      Chip* chip = slot->GetChip();
      ASSERT_NE(chip, nullptr);
      ++chips;
      for (Side side : Util::straightSides) {
        if (Slot* near = (*slot)[side]; near && near->GetChip()) {
          EXPECT_NE(near->GetChip()->id, chip->id) << slot->key() << " seed " << seed;
        }
      }
    }
    EXPECT_EQ(chips, 81);
  }
}

TEST_F(BoardConstruction, LevelColoursGoThroughAFreshMask) {
  std::set<int> shown;
  for (uint64_t seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    Random::InitState(seed);
    LevelProfile level = Layout({". . .", ". . ."});
    // A stored colour code is one above its index in the mask: code 2 takes mask[1]. Stored row 0
    // of two rows is board row 1, hence ChipAt(1, 1) below.
    level.SetChip(1, 0, 2);
    Build(level);
    const auto& mask = session()->colorMask;
    std::set<int> distinct(mask.begin(), mask.end());
    EXPECT_EQ(distinct.size(), 6u) << "the mask is a permutation";
    for (int c = 0; c < 6; ++c) EXPECT_NE(mask[c], c) << "no colour keeps its place";
    ASSERT_NE(ChipAt(1, 1), nullptr);
    EXPECT_EQ(ChipAt(1, 1)->id, mask[1]);
    EXPECT_NE(ChipAt(1, 1)->id, 1);
    EXPECT_EQ(ChipAt(1, 1)->gameObject()->name, "Chip_" + std::string(Chip::chipTypes[mask[1]]));
    shown.insert(ChipAt(1, 1)->id);
  }
  // One draw could repeat another by chance, so it is enough that eight seeds give more than one
  // colour.
  EXPECT_GT(shown.size(), 1u) << "each play draws its own mask";
}

TEST_F(BoardConstruction, ObstacleCellsGetChipsByTheirKind) {
  LevelProfile level = Layout({". . . .", ". . . ."});
  // Branch over "no chip", block over a colour, weed over a stone, branch over a stone.
  level.SetBlock(0, 0, 5);
  // For a plain block the code is also its number of layers, so code 2 gives the two layers
  // checked below.
  level.SetBlock(1, 0, 2);
  level.SetChip(1, 0, 3);
  level.SetBlock(2, 0, 4);
  level.SetChip(2, 0, 9);
  level.SetBlock(3, 0, 5);
  level.SetChip(3, 0, 9);
  Build(level);
  ASSERT_NE(ChipAt(0, 1), nullptr) << "a branch always wraps a chip";
  EXPECT_GE(ChipAt(0, 1)->id, 0);
  EXPECT_EQ(ChipAt(1, 1), nullptr);
  EXPECT_EQ(ChipAt(2, 1), nullptr);
  EXPECT_EQ(ChipAt(3, 1), nullptr);
  auto* block = dynamic_cast<TestObstacle*>(SlotAt(1, 1)->GetBlock());
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->layers, 2);
  EXPECT_EQ(block->slot, SlotAt(1, 1));
  EXPECT_EQ(block->gameObject()->name, "Block_1x1");
  EXPECT_NE(scene().Find("Branch_0x1"), nullptr);
  EXPECT_NE(scene().Find("Weed_2x1"), nullptr);
  EXPECT_EQ(fields()->GetBlock(1, 1), block);
  EXPECT_EQ(fields()->GetBlock(1, 0), nullptr);
  // A coordinate off the board gives null, the same answer as a cell without a block.
  EXPECT_EQ(fields()->GetBlock(-1, 0), nullptr);
}

// An edge shared by two cells counts once. Two cells have six outer edges, and the wall between
// them adds one piece, giving 7, though both slots mark that wall in their masks.
TEST_F(BoardConstruction, EachOpenEdgeGetsOneWallPiece) {
  Build(Layout({"."}));
  EXPECT_EQ(WallPieces(), 4) << "a lone cell is walled on every side";

  LevelProfile level = Layout({". ."});
  level.SetWallV(0, 0, true);
  Build(level);
  EXPECT_TRUE(SlotAt(0, 0)->wallMask[static_cast<int>(Side::Right)]);
  EXPECT_TRUE(SlotAt(1, 0)->wallMask[static_cast<int>(Side::Left)]);
  EXPECT_EQ(WallPieces(), 7) << "six edges of the board and one piece between the two";
  Transform* piece = SlotAt(0, 0)->transform().Find("Wall_Right");
  ASSERT_NE(piece, nullptr);
  // About half of the 0.7 between slots, so the piece sits on the border of the two cells.
  EXPECT_FLOAT_EQ(piece->localPosition.x, 0.353f);
}

TEST_F(BoardConstruction, AStoneBreaksBesideACrushedCell) {
  Board({"R S", "G B"});
  Chip* stone = ChipAt(1, 1);
  ASSERT_NE(stone, nullptr);
  // The first text row is the top one, so R is at (0, 1) with the stone S to its right. The third
  // argument extends the crush to the neighbours.
  fields()->BlockCrush(0, 1, true, false);
  EXPECT_TRUE(stone->destroying);
  EXPECT_FALSE(ChipAt(0, 1)->destroying) << "only the neighbours are hit";
  EXPECT_FALSE(ChipAt(1, 0)->destroying) << "a plain neighbour is not hit";
}

TEST_F(BoardConstruction, BlockCrushHitsTheCellAndItsReachableNeighbours) {
  LevelProfile level = Layout({". . .", ". . ."});
  // Stored (0, 0) is board (0, 1) and stored (1, 1) is board (1, 0), so both obstacles are
  // straight neighbours of (1, 1).
  level.SetBlock(0, 0, 1);
  level.SetBlock(1, 1, 1);
  Build(level);
  auto* above = dynamic_cast<TestObstacle*>(fields()->GetBlock(0, 1));
  auto* own = dynamic_cast<TestObstacle*>(fields()->GetBlock(1, 0));
  ASSERT_TRUE(above && own);
  above->nearHits = false;
  fields()->BlockCrush(1, 0, false, false);
  EXPECT_EQ(own->hits, 1);
  // This crush reaches both obstacles from the side. `own` takes its second hit, while `above` has
  // nearHits off and stays at 0.
  fields()->BlockCrush(1, 1, true, false);
  EXPECT_EQ(own->hits, 2);
  EXPECT_EQ(above->hits, 0) << "an obstacle that ignores hits beside it";
}

TEST_F(BoardConstruction, PowerupsFromTheLevelReplaceChipsInTheirColour) {
  // Set before Build, which looks up the level's code 3 in this list.
  session()->powerups = {{"Bomb", "TestBomb", true, 3, ""}};
  LevelProfile level = Layout({". . ."});
  level.SetChip(0, 0, 1);
  level.SetPowerup(0, 0, 3);
  level.SetPowerup(2, 0, 7);  // no such power-up: the chip stays
  level.SetChip(2, 0, 2);
  Build(level);
  Chip* placed = ChipAt(0, 0);
  ASSERT_NE(placed, nullptr);
  // The chip and the field keep 1 for this power-up, not the level's code 3. An ordinary chip has
  // 0.
  EXPECT_EQ(placed->powerId, 1);
  EXPECT_EQ(placed->gameObject()->name,
            "TestBomb" + std::string(Chip::chipTypes[session()->colorMask[0]]));
  EXPECT_EQ(fields()->field->powerUps(0, 0), 1);
  EXPECT_EQ(ChipAt(2, 0)->powerId, 0);
}

// The id passed here picks the colour directly, without the session's mask. Each new chip takes
// over a slot that already holds one, and ids just outside either end of chipTypes throw.
TEST_F(BoardConstruction, ANewPlainChipComesFromItsColoursTemplate) {
  Build(LevelProfile{});
  const Vector3 at = SlotAt(0, 0)->transform().position();
  for (int id = 0; id < static_cast<int>(Chip::chipTypes.size()); ++id) {
    const std::string colour(Chip::chipTypes[id]);
    Chip* chip = fields()->GetNewSimpleChip(0, 0, at, id);
    ASSERT_NE(chip, nullptr) << colour;
    EXPECT_EQ(ChipAt(0, 0), chip) << colour;
    EXPECT_EQ(chip->id, id);
    EXPECT_EQ(chip->gameObject()->name, "Chip_" + colour);
    ASSERT_NE(chip->GetComponent<SpriteRenderer>(), nullptr) << colour;
    EXPECT_EQ(chip->GetComponent<SpriteRenderer>()->sprite, "chip_" + colour);
  }
  for (int id : {-1, static_cast<int>(Chip::chipTypes.size())})
    EXPECT_THROW(fields()->GetNewSimpleChip(0, 0, at, id), std::out_of_range) << id;
}

}  // namespace
