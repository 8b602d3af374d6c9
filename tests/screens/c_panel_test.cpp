/*
 * These tests follow a CPanel through showing and hiding. SetVisible starts a clip that scales x
 * between 0 and 1 in real time, and the panel's object goes inactive once a hide clip ends. The
 * static CPanel::uiAnimation counts the panels that are animating, so it must return to 0 however
 * a clip ends.
 */
#include "screens/c_panel.h"

#include <gtest/gtest.h>

#include "page_fixture.h"
#include "platform/time.h"

namespace {

// Panels on a page system whose game time is stopped (no pause marker).
class Panels : public PageTest {
 protected:
  static float ScaleX(const CPanel* panel) { return panel->gameObject()->transform().localScale.x; }
};

TEST_F(Panels, ShowClipRunsInRealTimeWhileGameTimeIsStopped) {
  CPanel* panel = AddPanel("Popup", 0.5f);
  Step();
  ASSERT_EQ(Time::timeScale(), 0);
  const float gameTime = Time::time();
  panel->SetVisible(true, false);
  EXPECT_TRUE(Visible(panel));
  EXPECT_TRUE(panel->isPlaying());
  EXPECT_EQ(CPanel::uiAnimation, 1);
  // Fifteen frames make a quarter of a second, half of the 0.5-second clip, so x should be at 0.5.
  Step(15);
  EXPECT_NEAR(ScaleX(panel), 0.5f, 0.02f);
  EXPECT_EQ(Time::time(), gameTime) << "game time must not have moved";
  ASSERT_TRUE(SettlePanels());
  EXPECT_FLOAT_EQ(ScaleX(panel), 1);
  EXPECT_TRUE(Visible(panel));
  EXPECT_EQ(panel->currentClip, "");
}

TEST_F(Panels, AFrameLongerThanTheMaximumAdvancesTheClipOnlyByTheMaximum) {
  CPanel* panel = AddPanel("Popup", 1.f);
  Step();
  Time::SetMaximumDeltaTime(0.25f);
  // The frame lasts 2 seconds but is cut to 0.25, so the 1-second clip reaches a quarter.
  // Uncapped, it would have finished within this one frame.
  driver.SetFrameTime(2.f);
  panel->SetVisible(true, false);
  Step();
  EXPECT_NEAR(ScaleX(panel), 0.25f, 1e-4f);
  EXPECT_TRUE(panel->isPlaying());
}

TEST_F(Panels, HideClipPlaysThenTheObjectGoesInactive) {
  CPanel* panel = AddPanel("Popup", 0.25f, true);
  Step();
  panel->SetVisible(false, false);
  EXPECT_TRUE(Visible(panel)) << "stays up while its hide clip plays";
  Step();
  EXPECT_TRUE(panel->isPlaying());
  ASSERT_TRUE(SettlePanels());
  EXPECT_FALSE(Visible(panel));
  EXPECT_FLOAT_EQ(ScaleX(panel), 0);
}

TEST_F(Panels, ImmediateChangesJumpToTheClipEndAndCompleteOnTheNextFrame) {
  CPanel* panel = AddPanel("Popup", 1.f);
  Step();
  panel->SetVisible(true, true);
  EXPECT_EQ(CPanel::uiAnimation, 1) << "the show's first step marks it as animating";
  Step();
  EXPECT_EQ(CPanel::uiAnimation, 0);
  EXPECT_FLOAT_EQ(ScaleX(panel), 1);

  panel->SetVisible(false, true);
  EXPECT_TRUE(Visible(panel));
  // Even an immediate hide needs this frame: the object stays active until the clip's end has been
  // handled.
  Step();
  EXPECT_FALSE(Visible(panel));
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_FLOAT_EQ(ScaleX(panel), 0);
}

TEST_F(Panels, EveryShowPlaysItsClipFromTheStart) {
  CPanel* panel = AddPanel("Popup", 0.5f);
  Step();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    panel->SetVisible(true, false);
    EXPECT_TRUE(panel->isPlaying());
    // Six frames are 0.1 seconds, a fifth of the clip. The second round would show about 1 if the
    // clip resumed from its old end.
    Step(6);
    EXPECT_NEAR(ScaleX(panel), 0.2f, 0.05f);
    ASSERT_TRUE(SettlePanels());
    panel->SetVisible(false, true);
    Step();
  }
}

TEST_F(Panels, RequestsThatChangeNothingAreIgnored) {
  CPanel* panel = AddPanel("Popup", 0.5f, true);
  Step();
  panel->SetVisible(true, false);
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_EQ(panel->currentClip, "");
}

TEST_F(Panels, APanelSwitchedOffOrRemovedMidClipStopsCounting) {
  CPanel* switchedOff = AddPanel("A", 1.f);
  CPanel* removed = AddPanel("B", 1.f);
  Step();
  switchedOff->SetVisible(true, false);
  removed->SetVisible(true, false);
  Step();
  ASSERT_EQ(CPanel::uiAnimation, 2);
  switchedOff->gameObject()->SetActive(false);
  // Switching off lowers the count at once, while the destroyed panel below is checked after a
  // further frame.
  EXPECT_EQ(CPanel::uiAnimation, 1);
  scene().Destroy(removed->gameObject());
  Step();
  EXPECT_EQ(CPanel::uiAnimation, 0);
}

TEST_F(Panels, AMissingClipIsReportedAndThePanelChangesAtOnce) {
  CPanel* panel = AddPanel("Popup", 0.5f);
  // The clip name matches nothing on the panel, so there is no animation to wait for and
  // visibility must change directly.
  panel->show = "Appear";
  Step();
  panel->SetVisible(true, false);
  EXPECT_TRUE(Visible(panel));
  EXPECT_FALSE(panel->isPlaying());
  EXPECT_TRUE(driver.Logged("\"Popup\" has no clip \"Appear\""));
}

}  // namespace
