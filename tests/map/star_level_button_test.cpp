/*
 * Checks that the popup's play button starts a level only once the popup is at rest.
 * CPanel::uiAnimation is the state both tests turn on: it is above 0 while the popup grows, and a
 * press in that time changes neither page, board nor lives. An accepted press leads through
 * "Loading" to "Field" and costs one life.
 */
#include "map/star_level_button.h"

#include <gtest/gtest.h>

#include "board/level.h"
#include "board/slot.h"
#include "map/map_fixture.h"
#include "profile/live_system_assistant.h"
#include "screens/c_panel.h"
#include "screens/ui_assistant.h"
#include "support/ui_input.h"

namespace {

TEST_F(MapTest, PlayPressedWhileThePopupGrowsIsIgnored) {
  Map(3, 1);
  Level::LoadLevel(1);
  // Two frames make the popup the current page but leave its growing unfinished.
  Step(2);
  ASSERT_EQ(Page(), "LevelSelectedPopup");
  ASSERT_GT(CPanel::uiAnimation, 0) << "the popup is still growing";
  ASSERT_TRUE(Click("StartButton"));
  StepSeconds(2);
  EXPECT_EQ(Page(), "LevelSelectedPopup") << "never the board behind a popup";
  EXPECT_TRUE(Slot::all.empty());
  EXPECT_EQ(LiveSystemAssistant::lives(), 5);
  // Once the popup rests, "Play" goes through "Loading", which writes the profile.
  std::vector<std::string> pages;
  // The callback writes to pages by reference, so pages is declared first and outlives the handle.
  auto seen = UIAssistant::onShowPage.Add([&](const std::string& page) { pages.push_back(page); });
  ASSERT_TRUE(Click("StartButton"));
  ASSERT_TRUE(StepUntilPage("Field"));
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages[0], "Loading");
  EXPECT_EQ(pages[1], "Field");
  EXPECT_EQ(LiveSystemAssistant::lives(), 4);
  EXPECT_EQ(Saved()["live"], 4) << "written at the page change";
}

TEST_F(MapTest, PlayStartsTheLevelOnceThePopupRests) {
  Map(3, 1);
  Level::LoadLevel(1);
  ASSERT_TRUE(StepUntilPage("LevelSelectedPopup"));
  EXPECT_EQ(CPanel::uiAnimation, 0);
  StarLevelButton* play = scene().Find("StartButton")->GetComponent<StarLevelButton>();
  ASSERT_TRUE(play);
  play->OnClick();
  Step();
  EXPECT_EQ(Page(), "Loading");
}

}  // namespace
