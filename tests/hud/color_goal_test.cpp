/*
 * Plays a level with colour goals and checks the target bar against the counts the session holds.
 * SetUp builds a one-level game, starts it and keeps the bar; the helpers then read the bar by
 * colour index, and that same index addresses the session's counts and the chip type names. One
 * test writes the counts itself and looks after a single frame. The other plays to the win page
 * while an observer, run with the frames, records chip distances and count texts that are judged
 * afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "chips/chip.h"
#include "chips/simple_chip.h"
#include "hud/color_target_bar.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "platform/scope_exit.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/game_fixture.h"

namespace {

// A colour level: four chips each of the level's first two colours to collect in 30 moves.
class ColorGoal : public GameTest {
 protected:
  void SetUp() override {
    LevelProfile level = Level(FedBoard(6, 6), 30);
    level.chipCount = 5;
    level.target = FieldTarget::Color;
    // One slot per colour index; a slot of 0 is no goal, so only colours 0 and 1 are collected
    // here.
    level.countOfEachTargetCount = {4, 4, 0, 0, 0, 0};
    level.firstStarScore = 10;
    Game({level});
    // A fatal failure in SetUp keeps the test body from running, so the tests may use `bar`
    // without a null check.
    ASSERT_TRUE(Start(1));
    bar = scene().FindObjectOfType<ColorTargetBar>();
    ASSERT_NE(bar, nullptr);
  }
  bool Shown(int colour) const {
    const GameObject* item = bar->items[static_cast<std::size_t>(colour)].get();
    // An empty slot counts as not shown. activeSelf reads the element's own flag and ignores its
    // parents.
    return item && item->activeSelf();
  }
  std::string Count(int colour) const {
    return bar->counters[static_cast<std::size_t>(colour)]->text;
  }
  // Where the element of `colour` shows, as a point of the board's world.
  static Vector2 ElementInWorld(const GameObject& item) {
    const Vector2 centre = item.GetComponent<RectTransform>()->screenCenter();
    // The element lives on the screen and the chips in the world, so its centre is converted
    // before distances are taken; z is dropped.
    const Vector3 world = Camera::main()->ScreenToWorldPoint({centre.x, centre.y, 0});
    return {world.x, world.y};
  }

  ColorTargetBar* bar = nullptr;
};

TEST_F(ColorGoal, ItemsShowOnlyTheColoursStillToCollect) {
  // Replaces the 4 and 4 of the level, so the bar has to follow the session's counts and not the
  // level's.
  session()->countOfEachTargetCount = {5, 0, 2, 0, 0, 0};
  Step();
  const bool shown[] = {true, false, true, false, false, false};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(Chip::chipTypes[static_cast<std::size_t>(i)]);
    EXPECT_EQ(Shown(i), shown[i]);
  }
  EXPECT_EQ(Count(0), "5");
  EXPECT_EQ(Count(2), "2");
  // The two shown sit side by side about the bar's middle, whichever colours they are.
  const float first = bar->items[0]->GetComponent<RectTransform>()->anchoredPosition.x;
  const float third = bar->items[2]->GetComponent<RectTransform>()->anchoredPosition.x;
  // Two elements centred on the middle stand at -x and +x, the lower colour index on the left.
  EXPECT_LT(first, 0);
  EXPECT_FLOAT_EQ(third, -first);
}

TEST_F(ColorGoal, CollectedChipsFlyToTheirElementAndItsCountGoesToZero) {
  std::vector<int> goals;
  for (int i = 0; i < 6; ++i)
    if (session()->countOfEachTargetCount[static_cast<std::size_t>(i)] > 0) goals.push_back(i);
  ASSERT_EQ(goals.size(), 2u);
  for (int colour : goals) {
    EXPECT_TRUE(Shown(colour));
    EXPECT_EQ(Count(colour), "4");
  }
  // Watch every frame of the play: the nearest a chip of a goal colour comes to its
  // element, and the counts the elements show.
  std::map<int, float> nearest;
  std::map<int, std::vector<std::string>> counts;
  // The observer captures the locals above by reference, so it must be gone before they are.
  engine().frameBuilders.push_back([&](FrameOutput&) {
    for (int colour : goals) {
      const GameObject* item = bar->items[static_cast<std::size_t>(colour)].get();
      // Only changes are kept: 4, 4, 3, 3 is stored as 4, 3. The strict comparison at the end
      // relies on that.
      if (counts[colour].empty() || counts[colour].back() != Count(colour))
        counts[colour].push_back(Count(colour));
      // Comes after the count is recorded, so the final "0" is kept even when the element is
      // already hidden.
      if (!item->activeInHierarchy()) continue;
      const Vector2 element = ElementInWorld(*item);
      for (const SimpleChip* logic : scene().FindObjectsOfType<SimpleChip>()) {
        if (logic->chip->id != colour) continue;
        const Vector3 at = logic->transform().position();
        const float d = std::hypot(at.x - element.x, at.y - element.y);
        // Asks contains first: operator[] would insert 0 for a new colour, and no distance is
        // below that.
        if (!nearest.contains(colour) || d < nearest[colour]) nearest[colour] = d;
      }
    }
  });
  // Declared after the maps, so it runs before they are destroyed, also when an ASSERT returns
  // early. It removes the last builder, so one added later must not be left behind it.
  const ScopeExit unwatch([this] { engine().frameBuilders.pop_back(); });
  ASSERT_TRUE(PlayUntilPage("YouWin", 30));
  for (int colour : goals) {
    SCOPED_TRACE(Chip::chipTypes[static_cast<std::size_t>(colour)]);
    // Without this check the lookup below would insert 0 for a colour never seen and pass.
    ASSERT_TRUE(nearest.contains(colour));
    EXPECT_LT(nearest[colour], 0.05f) << "a collected chip reached its element";
    EXPECT_EQ(counts[colour].front(), "4");
    EXPECT_EQ(counts[colour].back(), "0");
    // Compared as numbers; a count may drop by more than one at a time but must not rise.
    for (std::size_t i = 1; i < counts[colour].size(); ++i)
      EXPECT_LT(std::stoi(counts[colour][i]), std::stoi(counts[colour][i - 1]));
    EXPECT_FALSE(Shown(colour)) << "a colour collected in full leaves the bar";
  }
}

}  // namespace
