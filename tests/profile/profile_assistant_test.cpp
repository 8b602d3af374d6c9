/*
 * Plays whole runs of the game to check what the profile manager does at a first start, at later
 * starts and when it saves. Launch and Close stand for starting and quitting, and the disk map
 * they share carries flushed entries from one run to the next. Whether a write happened is read
 * from the saved time on disk, so a test must move the clock before an event for a write to show.
 */
#include "profile/profile_assistant.h"

#include <gtest/gtest.h>

#include "game_start_fixture.h"
#include "hud/item_counter.h"
#include "platform/memory_key_value_store.h"
#include "profile/user_profile_utils.h"

namespace {

using FirstStart = GameStartTest;

TEST_F(FirstStart, OnAnEmptyStoreFullLivesComeOnceTheOpeningAnimationEndsThenLevelOneStarts) {
  // No lives manager yet: it would fill the lives itself and hide what the first start gives.
  Launch(false);
  Step();
  EXPECT_EQ(KeyValueStore::Current().GetInt("FirstPass"), 1);
  EXPECT_EQ(ui->GetCurrentPage(), "LevelList");
  // This panel is on no page, so its animation is started by hand and runs alongside those of the
  // opening page.
  splash->SetVisible(true, false);
  Step(10);
  ASSERT_GT(CPanel::uiAnimation, 0) << "the opening animations still run";
  EXPECT_EQ(profile()["live"], 0);

  ASSERT_TRUE(StepUntil([] { return CPanel::uiAnimation == 0; }));
  EXPECT_EQ(profile()["live"], 0) << "one more frame passes first";
  Step(2);
  EXPECT_EQ(LevelProfile::main, Level::all.at(1));
  EXPECT_EQ(ui->GetCurrentPage(), "Loading");
  EXPECT_EQ(profile()["live"], 5);

  AddLives();  // only now, so that the five lives above came from the first start alone
  ASSERT_TRUE(StepUntil([&] { return ui->GetCurrentPage() == "Field"; }));
  EXPECT_EQ(profile()["live"], 4) << "level 1 is played with one life spent";
}

// The first run ends with 4 lives, one of the five having been spent on level 1. The second must
// find those 4 and stay on the map.
TEST_F(FirstStart, ASecondStartLoadsTheProfileAndDoesNothingMore) {
  Launch();
  ASSERT_TRUE(StepUntil([&] { return ui->GetCurrentPage() == "Field"; }));
  Close();
  ASSERT_TRUE(OnDisk("FirstPass")) << "the first start's mark reaches storage with a profile write";

  Launch();
  // Many frames, so that a first start running by mistake would have time to open level 1.
  Step(120);
  EXPECT_EQ(ui->GetCurrentPage(), "LevelList");
  EXPECT_EQ(LevelProfile::main, nullptr);
  EXPECT_EQ(profile()["live"], 4);
}

TEST_F(FirstStart, AfterClearingTheDataTheNextStartIsAFirstStartAgain) {
  Launch();
  ASSERT_TRUE(StepUntil([&] { return ui->GetCurrentPage() == "Field"; }));
  // A setting outside the profile, to show that ClearData empties the whole store.
  KeyValueStore::Current().SetInt("Mute", 1);
  profile().current_level = 7;
  int refreshes = 0;
  auto counter = ItemCounter::refresh.Add([&] { ++refreshes; });
  profiles->ClearData();
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(OnDisk("FirstPass"));
  EXPECT_FALSE(OnDisk("Mute"));
  EXPECT_EQ(std::get<int64_t>(*OnDisk("Profile_current_level")), 1)
      << "the empty profile is written";
  Close();

  // Without the lives manager again, so the five lives prove that the first start ran a second
  // time.
  Launch(false);
  ASSERT_TRUE(StepUntil([&] { return ui->GetCurrentPage() == "Loading"; }));
  EXPECT_EQ(profile()["live"], 5);
}

TEST_F(FirstStart, ChoosingALevelOnTheMapAsksTheLivesManagerForALife) {
  MarkFirstStartDone();
  Launch();
  ASSERT_TRUE(StepUntil([] { return CPanel::uiAnimation == 0; }));
  for (int32_t lives : {1, 0}) {
    SCOPED_TRACE(lives);
    // The round before ended on another page, so each one goes back to the map and lets the
    // animations finish.
    ui->ShowPage("LevelList");
    ASSERT_TRUE(StepUntil([] { return CPanel::uiAnimation == 0; }));
    profile().SetItem("live", lives);
    Level::LoadLevel(1);
    EXPECT_EQ(ui->GetCurrentPage(), lives > 0 ? "LevelSelectedPopup" : "NotEnoughLives");
  }
}

using Saving = GameStartTest;

TEST_F(Saving, EveryPageChangeWritesTheProfileARepeatedPageDoesNot) {
  MarkFirstStartDone();
  Launch();
  std::string last = LastSaveOnDisk();
  for (const char* page : {"Store", "LevelList", "Store"}) {
    SCOPED_TRACE(page);
    // Without this a second write could save the same time and look like no write at all.
    clock_->Advance(std::chrono::seconds(3));
    ASSERT_TRUE(StepUntil([] { return CPanel::uiAnimation == 0; }));
    ui->ShowPage(page);
    EXPECT_NE(LastSaveOnDisk(), last);
    last = LastSaveOnDisk();
  }
  clock_->Advance(std::chrono::seconds(3));
  ui->ShowPage("Store");
  EXPECT_EQ(LastSaveOnDisk(), last);
}

// The events run in order on one engine, so each "regained" or "resumed" undoes the event before
// it.
TEST_F(Saving, LosingFocusPausingAndQuittingEachWriteRegainingAndResumingDoNot) {
  MarkFirstStartDone();
  Launch();
  Step();
  struct Case {
    const char* name;
    std::function<void(Engine&)> event;
    bool writes;
  };
  const Case cases[] = {
      {"focus lost", [](Engine& e) { e.SetFocused(false); }, true},
      {"focus regained", [](Engine& e) { e.SetFocused(true); }, false},
      {"paused", [](Engine& e) { e.SetPaused(true); }, true},
      {"resumed", [](Engine& e) { e.SetPaused(false); }, false},
      {"quit", [](Engine& e) { e.Quit(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string before = LastSaveOnDisk();
    clock_->Advance(std::chrono::seconds(2));
    profile().SetItem("seed", profile()["seed"] + 10);
    c.event(driver->engine());
    EXPECT_EQ(LastSaveOnDisk() != before, c.writes);
  }
}

TEST_F(Saving, UnlockingAllLevelsDiscardsUnsavedChangesAndAPurchaseIsWrittenAFrameLater) {
  MarkFirstStartDone();
  Launch();
  Step();
  profile().SetItem("seed", 120);
  profiles->SaveUserInventory();
  // SaveUserInventory only asks for the write; it happens in the next frame. The key may not exist
  // yet, hence the check before it is read.
  EXPECT_FALSE(OnDisk("Profile_inventory") &&
               std::get<std::string>(*OnDisk("Profile_inventory")).find("seed:120") !=
                   std::string::npos);
  Step();
  EXPECT_NE(std::get<std::string>(*OnDisk("Profile_inventory")).find("seed:120"),
            std::string::npos);

  profile().SetItem("seed", 999);
  // Goes back to the profile as stored, so 999 is lost and 120 returns, then raises the level and
  // writes at once.
  profiles->UnlockAllLevels();
  EXPECT_EQ(profile()["seed"], 120);
  EXPECT_EQ(profile().current_level, 9999);
  EXPECT_EQ(std::get<int64_t>(*OnDisk("Profile_current_level")), 9999);
}

// Until the first frame the manager holds an empty profile; writing that on a page change or focus
// loss would replace the saved level 12.
TEST_F(Saving, NothingIsWrittenBeforeTheSavedProfileHasBeenRead) {
  // Launch installs its own store on the same disk map, so what is flushed here is what the run
  // will load.
  KeyValueStore::Install(std::make_shared<MemoryKeyValueStore>(disk));
  UserProfile saved;
  saved.current_level = 12;
  saved.SetItem("seed", 300);
  UserProfileUtils::WriteProfileOnDevice(saved);
  const std::string savedAt = LastSaveOnDisk();

  Launch();
  // The page system may show its first page before the profile manager has started.
  UIAssistant::onShowPage.Invoke("LevelList");
  profiles->OnApplicationFocus(false);
  // Launch moved the clock on by a minute, so a write would have changed this time.
  EXPECT_EQ(LastSaveOnDisk(), savedAt);
  Step();
  EXPECT_EQ(profile().current_level, 12);
  EXPECT_EQ(profile()["seed"], 300);
}

}  // namespace
