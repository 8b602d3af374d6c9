/*
 * Checks which buttons a BoosterList leaves visible under a level's limit, and what the booster
 * bar does in the running game. The mask test builds a small bar by hand in a bare engine scene.
 * The BoosterGame tests play a real board, set the item counts in the profile and press the
 * buttons, which lead to the store or to the booster's own page.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "boosters/booster_button.h"
#include "boosters/booster_game.h"
#include "boosters/booster_list.h"
#include "boosters/selected_booster_icon.h"
#include "core/level_profile.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "platform/ui_text.h"
#include "profile/item_refresh.h"
#include "support/engine_fixture.h"

namespace {

using Type = BoosterButton::BoosterButtonType;

// A booster bar of three buttons offered under moves only, under both limits and never.
struct MaskCase {
  Limitation limit;
  // One entry for each button, in the order of the masks in the test: {false, true, false} keeps
  // only the button offered under both limits.
  std::vector<bool> shown;
};

// GoogleTest finds this by its name and prints the text in place of the raw bytes of the case.
void PrintTo(const MaskCase& c, std::ostream* os) {
  *os << (c.limit == Limitation::Time ? "a time level" : "a moves level");
}

class BoosterListMask : public EngineTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(BoosterListMask, ShowsTheButtonsOfTheLevelsLimit) {
  const MaskCase& c = GetParam();
  auto level = std::make_shared<LevelProfile>();
  level->limitation = c.limit;
  LevelProfile::main = level;
  // The list starts inactive, so its buttons and its own component are all in place before
  // SetActive and the first frame let it work.
  GameObject* list = Make("BoosterList", nullptr, false);
  const std::vector<std::vector<Limitation>> masks{
      {Limitation::Moves}, {Limitation::Moves, Limitation::Time}, {}};
  std::vector<GameObject*> buttons;
  for (const auto& mask : masks) {
    buttons.push_back(Make("Button", list));
    buttons.back()->AddComponent<BoosterButton>("spoon", Type::Page, "BoosterCut", mask);
  }
  list->AddComponent<BoosterList>();
  list->SetActive(true);
  Step();
  for (std::size_t i = 0; i < buttons.size(); ++i)
    EXPECT_EQ(buttons[i]->activeSelf(), c.shown[i]) << "button " << i;
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterListMask,
                         ::testing::Values(MaskCase{Limitation::Time, {false, true, false}},
                                           MaskCase{Limitation::Moves, {true, true, false}}));

TEST_F(BoosterGame, ABoosterWithoutItemsOpensTheStoreShowingThatBooster) {
  ASSERT_TRUE(Play(Board()));
  // A count of 0 is what sends the press to the store instead of the finger's page.
  Own("finger", 0);
  ASSERT_TRUE(Click("Booster_finger"));
  ASSERT_TRUE(StepUntilPage("Store"));
  EXPECT_EQ(BoosterButton::boosterSelectedId, "finger");
  auto icon = scene().FindObjectsOfType<SelectedBoosterIcon>();
  ASSERT_EQ(icon.size(), 1u);
  EXPECT_EQ(icon[0]->image->sprite, "item_finger");
  // The offers name every item; the line over them names the one looked for.
  GameObject* looked = scene().Find("BoosterSelected");
  ASSERT_NE(looked, nullptr);
  bool named = false;
  for (const UIText* text : looked->GetComponentsInChildren<UIText>())
    named = named || text->text == "Magic finger";
  EXPECT_TRUE(named) << "the store's label names the booster";
  // Back on the board, a booster with items opens its own page.
  ASSERT_TRUE(Click("StoreCloseButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  // With an item in hand the press opens the booster's page, and the selection must move on from
  // the finger of the store visit.
  Own("hand", 1);
  ASSERT_TRUE(Open("hand", "BoosterSwitch"));
  EXPECT_EQ(BoosterButton::boosterSelectedId, "hand");
}

TEST_F(BoosterGame, TheBoosterBarShowsEachCount) {
  ASSERT_TRUE(Play(Board()));
  Own("spoon", 4);
  // The count was set after the bar was built, so the displays are told to read it again.
  ItemRefresh::RefreshAll();
  Step(2);
  // The badge is looked up under the spoon's own button, so the count of another booster cannot
  // satisfy the check.
  GameObject* badge = scene().Find("Booster_spoon")->transform().Find("CountBadge")->gameObject();
  EXPECT_EQ(badge->GetComponentInChildren<UIText>()->text, "4");
}

}  // namespace
