/*
 * Drives the page system through the PageTest fixture: panels and pages are built first, then a
 * Step lets the page system collect the panels and show the default page. After that the tests
 * request pages and read back the current page, the panels' visibility and the names gathered in
 * `shown`. CPanel::uiAnimation ties requests to animation, since a request made while it is above
 * zero is dropped. The later tests cover what the page system does each frame besides pages:
 * setting the time scale and reporting screen size changes.
 */
#include "screens/ui_assistant.h"

#include <gtest/gtest.h>

#include "page_fixture.h"
#include "platform/time.h"
#include "screens/game_pause_object.h"
#include "screens/screen_orientation_mask.h"

namespace {

using Pages = PageTest;

TEST_F(Pages, DefaultPageShowsAtStartAndShowingTheCurrentPageAgainDoesNothing) {
  CPanel* menu = AddPanel("Menu");
  // Starts visible, so finding it hidden later shows that the default page turned it off.
  CPanel* other = AddPanel("Other", 0, true);
  AddPage("LevelList", {menu}, {}, true);
  AddPage("Store", {other});
  Step();
  EXPECT_EQ(ui->GetCurrentPage(), "LevelList");
  EXPECT_TRUE(Visible(menu));
  EXPECT_FALSE(Visible(other));
  EXPECT_EQ(shown, std::vector<std::string>{"LevelList"});

  // Switched on behind the page system's back: if the repeated request were carried out, it would
  // hide this panel again.
  other->gameObject()->SetActive(true);
  ui->ShowPage("LevelList");
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_TRUE(Visible(other)) << "a repeated request must leave the panels alone";
  EXPECT_EQ(ui->previousPage, "");
}

TEST_F(Pages, UnknownPageAndPanelNamesAreIgnored) {
  CPanel* menu = AddPanel("Menu");
  AddPage("LevelList", {menu}, {}, true);
  Step();
  // Differs from the real name in case alone, so names have to match exactly.
  ui->ShowPage("levellist");
  ui->SetPanelVisible("NoSuchPanel", false, true);
  Step();
  EXPECT_EQ(ui->GetCurrentPage(), "LevelList");
  EXPECT_TRUE(Visible(menu));
  EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Pages, RequestsWhileAPanelAnimatesAreDroppedAndTheSameRequestAfterTheEndSucceeds) {
  CPanel* popup = AddPanel("Popup", 0.5f);
  CPanel* store = AddPanel("StorePanel");
  AddPage("LevelList", {});
  AddPage("LevelSelectedPopup", {popup});
  AddPage("Store", {store});
  Step();
  ui->ShowPage("LevelList");
  ui->ShowPage("LevelSelectedPopup");
  // Without a running clip the loop below would be skipped and the test would prove nothing.
  ASSERT_TRUE(popup->isPlaying());
  EXPECT_EQ(CPanel::uiAnimation, 1);

  // Try every frame until one is taken: it must be the first frame after the clip ends.
  int framesAnimating = 0;
  while (CPanel::uiAnimation > 0) {
    ui->ShowPage("Store");
    EXPECT_EQ(ui->GetCurrentPage(), "LevelSelectedPopup");
    EXPECT_FALSE(Visible(store));
    Step();
    // Two seconds of frames at most, so a count that never falls back to zero fails the test
    // instead of hanging it.
    ASSERT_LT(++framesAnimating, 120);
  }
  EXPECT_NEAR(framesAnimating, 30, 1) << "half a second of frames at 60 per second";
  ui->ShowPage("Store");
  EXPECT_EQ(ui->GetCurrentPage(), "Store");
  // Store appears once although it was requested on each animating frame: refused requests are
  // neither queued nor announced.
  EXPECT_EQ(shown, (std::vector<std::string>{"LevelList", "LevelSelectedPopup", "Store"}));
}

TEST_F(Pages, PreviousPageGoesBackAndASecondCallGoesForwardAgain) {
  CPanel* a = AddPanel("A");
  CPanel* b = AddPanel("B");
  AddPage("PageA", {a});
  AddPage("PageB", {b});
  Step();
  ui->ShowPage("PageA");
  ui->ShowPage("PageB");
  // Going back swaps the two names. From current B and previous A it leads to A with B behind it,
  // and the second call returns to B with A behind it.
  ui->ShowPreviousPage();
  EXPECT_EQ(ui->GetCurrentPage(), "PageA");
  EXPECT_TRUE(Visible(a));
  EXPECT_FALSE(Visible(b));
  ui->ShowPreviousPage();
  EXPECT_EQ(ui->GetCurrentPage(), "PageB");
  EXPECT_EQ(ui->previousPage, "PageA");
  EXPECT_TRUE(Visible(b));
}

TEST_F(Pages, IgnoredPanelsKeepTheirVisibilityOthersFollowThePage) {
  // `listed` puts the overlay among the page's own panels and `ignored` among its ignoring panels.
  // The overlay is forced to `overlayBefore` just ahead of the page change and should end as
  // `overlayAfter`.
  struct Case {
    const char* name;
    bool overlayBefore;
    bool ignored;
    bool listed;
    bool overlayAfter;
  };
  const Case cases[] = {
      {"ignored and visible stays visible", true, true, false, true},
      {"ignored and hidden stays hidden", false, true, false, false},
      {"not listed is hidden", true, false, false, false},
      {"listed and ignored is shown", false, true, true, true},
  };
  CPanel* overlay = AddPanel("Overlay");
  CPanel* base = AddPanel("Base");
  AddPage("Start", {base});
  Step();
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui->ShowPage("Start");
    // Has to follow the return to Start, which does not list the overlay and would hide it.
    overlay->gameObject()->SetActive(c.overlayBefore);
    // A new name for each case, Page0 to Page3, so that a lookup by name cannot find the page of
    // an earlier case.
    std::string page = "Page" + std::to_string(n++);
    // Tested before `ignored` because the last case sets both flags and needs the overlay in both
    // lists.
    if (c.listed)
      AddPage(page, {base, overlay}, {overlay});
    else if (c.ignored)
      AddPage(page, {base}, {overlay});
    else
      AddPage(page, {base});
    ui->ShowPage(page);
    EXPECT_EQ(Visible(overlay), c.overlayAfter);
    EXPECT_TRUE(Visible(base));
  }
}

TEST_F(Pages, PanelsWithoutClipsChangeAtOnceAndNeverCountAsAnimating) {
  CPanel* plain = AddPanel("Plain");
  AddPage("On", {plain});
  AddPage("Off", {});
  Step();
  ui->ShowPage("On");
  EXPECT_TRUE(Visible(plain));
  // A count of zero also means that the next request, made in the same frame, is not dropped.
  EXPECT_EQ(CPanel::uiAnimation, 0);
  ui->ShowPage("Off");
  EXPECT_FALSE(Visible(plain));
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST_F(Pages, PanelsAreCollectedInactiveOnesIncludedThenEachInterfaceModuleInOrder) {
  CPanel* own = AddPanel("Own");
  // The modules and their panels are created in the opposite order to UImodules, so the order
  // checked below can come from that list alone.
  GameObject* second = Make("SecondModule");
  GameObject* first = Make("FirstModule");
  CPanel* inSecond = AddPanel("InSecond", 0, false, second);
  CPanel* inFirst = AddPanel("InFirst", 0, true, first);
  // Must be set before the Step, as the panels are collected in the first frame.
  ui->UImodules = {first, second};
  Step();
  ASSERT_EQ(ui->panels.size(), 3u);
  EXPECT_EQ(ui->panels[0], own);
  EXPECT_EQ(ui->panels[1], inFirst);
  EXPECT_EQ(ui->panels[2], inSecond);
  ui->SetPanelVisible("InSecond", true, false);
  EXPECT_TRUE(Visible(inSecond));
  ui->HideAll();
  EXPECT_FALSE(Visible(inFirst));
  EXPECT_FALSE(Visible(inSecond));
}

TEST_F(Pages, ShowingAPageRaisesTheEventAfterThePanelsChanged) {
  CPanel* field = AddPanel("FieldPanel");
  AddPage("Field", {field});
  Step();
  // Starts false, so the listener must both run and find the panel active for the test to pass.
  bool visibleWhenRaised = false;
  auto listener =
      UIAssistant::onShowPage.Add([&](const std::string&) { visibleWhenRaised = Visible(field); });
  ui->ShowPage("Field");
  EXPECT_TRUE(visibleWhenRaised);
}

TEST_F(Pages, GameTimeRunsOnlyWhileAPauseMarkerIsEnabled) {
  // A scale other than 1 shows that the value comes from this field and is not simply reset to
  // normal speed.
  ui->timeScale = 0.5f;
  Step();
  EXPECT_EQ(Time::timeScale(), 0);
  GameObject* marker = Make("FieldMarker");
  marker->AddComponent<GamePauseObject>();
  EXPECT_EQ(GamePauseObject::activeObjectsCount, 1);
  Step();
  EXPECT_EQ(Time::timeScale(), 0.5f);
  ui->SetPause(true);
  EXPECT_EQ(Time::timeScale(), 0) << "SetPause acts at once";
  Step();
  EXPECT_EQ(Time::timeScale(), 0.5f) << "the markers decide again from the next frame";
  // Switching the object off is enough; the count falls at once, without a frame in between.
  marker->SetActive(false);
  EXPECT_EQ(GamePauseObject::activeObjectsCount, 0);
  Step();
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(Pages, RotatingTheScreenRaisesResizeOnceAndFlipsEveryOrientationMask) {
  auto makeMask = [&](const std::string& name, ScreenOrientationMask::ScreenOrientation o) {
    // Created inactive so that the orientation is set before the mask first becomes active. The
    // child is returned because that is the object the mask switches.
    GameObject* object = Make(name, nullptr, false);
    GameObject* child = Make(name + "Child", object);
    object->AddComponent<ScreenOrientationMask>()->screenOrientation = o;
    object->SetActive(true);
    return child;
  };
  engine().screenWidth = 1080;
  engine().screenHeight = 1920;
  GameObject* portrait = makeMask("Portrait", ScreenOrientationMask::ScreenOrientation::Portrait);
  GameObject* landscape =
      makeMask("Landscape", ScreenOrientationMask::ScreenOrientation::Landscape);
  int resizes = 0;
  auto listener = UIAssistant::onScreenResize.Add([&] { ++resizes; });
  // Frames at an unchanged size raise nothing, the first one included.
  Step(3);
  EXPECT_EQ(resizes, 0);
  EXPECT_TRUE(portrait->activeSelf());
  EXPECT_FALSE(landscape->activeSelf());

  // Width and height change together and several frames follow, yet the event is expected once.
  engine().screenWidth = 1920;
  engine().screenHeight = 1080;
  Step(3);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(ui->screenSize.x, 1920);
  EXPECT_FALSE(portrait->activeSelf());
  EXPECT_TRUE(landscape->activeSelf());
}

TEST_F(Pages, AMaskThatIsGoneNoLongerListensToResizes) {
  GameObject* object = Make("Mask");
  object->AddComponent<ScreenOrientationMask>();
  // The event is shared, so the test compares counts and does not depend on who else listens.
  size_t withMask = UIAssistant::onScreenResize.size();
  scene().Destroy(object);
  Step();
  EXPECT_EQ(UIAssistant::onScreenResize.size(), withMask - 1);
  engine().screenWidth = 3000;
  Step();  // would touch the destroyed mask if it still listened
}

}  // namespace
