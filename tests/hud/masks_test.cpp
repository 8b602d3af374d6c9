/*
 * Checks the HUD parts that show or hide their children, or write a number, from the profile and
 * the current level. The fixture loads a profile first; WithChildren then builds an inactive mask
 * with two children, and the test activates it once the state it reads is in place. Later changes
 * to owned items reach masks and counters through ItemCounter::RefreshAll. The goal and limit
 * masks read LevelProfile::main, which is shared by the whole program, so each case sets it anew.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/level_profile.h"
#include "hud/item_counter.h"
#include "hud/item_mask.h"
#include "hud/limitation_mask.h"
#include "hud/mode_mask.h"
#include "platform/game_object.h"
#include "platform/key_value_store.h"
#include "platform/ui_text.h"
#include "profile/profile_assistant.h"
#include "support/engine_fixture.h"

namespace {

using Op = ItemMask::ComparisonOperator;

// The profile manager past its first start, with the profile loaded.
class HudMasks : public EngineTest {
 protected:
  HudMasks() {
    // Must be stored before the component is added, as the profile manager looks at it when it
    // starts; the Step below lets it start.
    KeyValueStore::Current().SetInt("FirstPass", 1);
    profiles = Make("ProfileAssistant")->AddComponent<ProfileAssistant>();
    Step();
  }
  // A mask object with two children.
  template <class Mask, class... Args>
  Mask* WithChildren(Args&&... args) {
    // Created inactive so that the children and the component's arguments are in place before the
    // mask is first enabled.
    GameObject* object = Make("Mask", nullptr, false);
    Make("A", object);
    Make("B", object);
    return object->AddComponent<Mask>(std::forward<Args>(args)...);
  }
  static bool ChildrenShown(const Component* mask) {
    const Transform& own = mask->gameObject()->transform();
    bool all = true;
    for (int i = 0; i < own.childCount(); ++i) all &= own.GetChild(i)->gameObject()->activeSelf();
    // The count of two keeps a mask without children from passing. A half-shown mask fails both
    // this and ChildrenHidden, which is why the tests ask for both.
    return all && own.childCount() == 2;
  }
  static bool ChildrenHidden(const Component* mask) {
    const Transform& own = mask->gameObject()->transform();
    for (int i = 0; i < own.childCount(); ++i)
      if (own.GetChild(i)->gameObject()->activeSelf()) return false;
    return true;
  }
  void Own(const std::string& item, int count) { profiles->local_profile->SetItem(item, count); }

  ProfileAssistant* profiles = nullptr;
};

struct ComparisonCase {
  Op mustBe;
  int count;
  bool shows;
};

// Each operator gets one count that passes and one that just fails: Less and Greater fail at 2
// itself, while EqualLess and EqualGreater pass there and fail one step beyond.
TEST_F(HudMasks, ItemMaskComparesTheCountWithItsValue) {
  // Against the value 2.
  const ComparisonCase cases[] = {{Op::Less, 1, true},         {Op::Less, 2, false},
                                  {Op::Greater, 3, true},      {Op::Greater, 2, false},
                                  {Op::Equal, 2, true},        {Op::Equal, 3, false},
                                  {Op::EqualLess, 2, true},    {Op::EqualLess, 3, false},
                                  {Op::EqualGreater, 2, true}, {Op::EqualGreater, 1, false}};
  for (const ComparisonCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(c.mustBe) << " count " << c.count);
    Own("Finger", c.count);
    // A new mask for each case; the earlier ones stay in the scene, but the checks look only at
    // this one's children.
    ItemMask* mask = WithChildren<ItemMask>("Finger", c.mustBe, 2);
    mask->gameObject()->SetActive(true);
    Step();
    EXPECT_EQ(ChildrenShown(mask), c.shows);
    EXPECT_EQ(ChildrenHidden(mask), !c.shows);
  }
}

TEST_F(HudMasks, NoLivesMaskFollowsEveryAnnouncedChange) {
  Own("live", 1);
  // Shown while the count is 0 or less, so lives of 1, 0 and 2 give hidden, shown and hidden.
  ItemMask* noLives = WithChildren<ItemMask>("live", Op::EqualLess, 0);
  noLives->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(ChildrenHidden(noLives));
  Own("live", 0);
  // The check follows without a frame between, so the mask has to react inside the call.
  ItemCounter::RefreshAll();
  EXPECT_TRUE(ChildrenShown(noLives));
  Own("live", 2);
  ItemCounter::RefreshAll();
  EXPECT_TRUE(ChildrenHidden(noLives));
}

TEST_F(HudMasks, CounterShowsTheOwnedCountAndZeroWithoutAProfile) {
  Own("Cutting", 7);
  // The text is added first because the counter on the same object writes into it. Both counters
  // are read without a Step, so they must fill in when added.
  auto* text = Make("Counter")->AddComponent<UIText>();
  auto* counter = text->gameObject()->AddComponent<ItemCounter>("Cutting");
  auto* never = Make("Never")->AddComponent<UIText>();
  never->gameObject()->AddComponent<ItemCounter>("NeverOwned");
  EXPECT_EQ(text->text, "7");
  EXPECT_EQ(never->text, "0");
  Own("Cutting", 6);
  ItemCounter::RefreshAll();
  EXPECT_EQ(text->text, "6");
  profiles->local_profile.reset();
  // The text read "6" before, so a "0" shows the missing profile was noticed and no old count was
  // kept.
  counter->Refresh();
  EXPECT_EQ(text->text, "0");
  // A mask with no profile counts none of the item.
  ItemMask* none = WithChildren<ItemMask>("Cutting", Op::Equal, 0);
  none->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(ChildrenShown(none));
}

struct LevelMaskCase {
  const char* what;
  bool level;
  FieldTarget target;
  Limitation limitation;
  bool modeShows;        // mask of Jelly and Color
  bool limitationShows;  // mask of Time
};

TEST_F(HudMasks, GoalAndLimitMasksShowByTheCurrentLevel) {
  // In the first row the goal and limit are not used, as no level is made; both masks must stay
  // hidden. The last row splits the two masks: sugar is not in the goal list, but time is in the
  // limit list.
  const LevelMaskCase cases[] = {
      {"no level chosen", false, FieldTarget::Jelly, Limitation::Time, false, false},
      {"jelly, time", true, FieldTarget::Jelly, Limitation::Time, true, true},
      {"colour, moves", true, FieldTarget::Color, Limitation::Moves, true, false},
      {"score, moves", true, FieldTarget::None, Limitation::Moves, false, false},
      {"sugar, time", true, FieldTarget::SugarDrop, Limitation::Time, false, true},
  };
  for (const LevelMaskCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared first, or the level of the row before would still be current.
    LevelProfile::main = nullptr;
    if (c.level) {
      LevelProfile::main = std::make_shared<LevelProfile>();
      LevelProfile::main->target = c.target;
      LevelProfile::main->limitation = c.limitation;
    }
    auto* mode =
        WithChildren<ModeMask>(std::vector<FieldTarget>{FieldTarget::Jelly, FieldTarget::Color});
    auto* limit = WithChildren<LimitationMask>(std::vector<Limitation>{Limitation::Time});
    // The level must be set by now: no frame is stepped, so the masks decide when they are
    // activated.
    mode->gameObject()->SetActive(true);
    limit->gameObject()->SetActive(true);
    EXPECT_EQ(ChildrenShown(mode), c.modeShows);
    EXPECT_EQ(ChildrenHidden(mode), !c.modeShows);
    EXPECT_EQ(ChildrenShown(limit), c.limitationShows);
    EXPECT_EQ(ChildrenHidden(limit), !c.limitationShows);
  }
}

}  // namespace
