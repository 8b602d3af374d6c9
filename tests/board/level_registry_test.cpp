/*
 * Covers how Level components fill the numbered registry Level::all, and how Level::LoadLevel
 * picks the current profile and asks for a page. SetUp supplies the pages and the lives that this
 * choice depends on, and records each page shown in a vector. The last two tests fill the registry
 * from level files through BuildLevels instead. The registry, the current profile and the panel
 * animation counter are static, so they are shared by all the objects in a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/level.h"
#include "board/level_file.h"
#include "content/level_objects.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_assistant.h"
#include "screens/c_panel.h"
#include "screens/ui_assistant.h"
#include "support/board_fixture.h"

namespace {

class LevelRegistry : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    // A page system with the two popups, and a profile whose lives the tests set.
    GameObject* ui = Make("UI");
    auto* pageSystem = ui->AddComponent<UIAssistant>();
    for (const char* name : {"LevelSelectedPopup", "NotEnoughLives"}) {
      UIAssistant::Page page;
      page.name = name;
      pageSystem->pages.push_back(page);
    }
    onShow_ =
        UIAssistant::onShowPage.Add([this](const std::string& page) { pages.push_back(page); });
    GameObject* profile = Make("Profile");
    // The profile has to be in place before SetLives, which writes through ProfileAssistant::main
    // into local_profile.
    profile->AddComponent<ProfileAssistant>()->local_profile = UserProfile{};
    profile->AddComponent<LiveSystemAssistant>();
    SetLives(5);
  }
  static void SetLives(int lives) { ProfileAssistant::main->local_profile->SetItem("live", lives); }
  // Names run against sibling order on purpose. With n = 3 the first child is called "Level 3",
  // has 10 moves and must still become level 1, which is why level n is expected to have 9 + n
  // moves.
  void MakeLevels(int n) {
    GameObject* parent = Make("Levels");
    for (int i = 0; i < n; ++i) {
      LevelProfile profile;
      profile.moveCount = 10 + i;
      Make("Level " + std::to_string(n - i), parent)->AddComponent<Level>(profile);
    }
  }
  std::vector<std::string> pages;
  // Declared after pages, so it is destroyed first; its callback writes to that vector.
  Event<const std::string&>::Subscription onShow_;
};

TEST_F(LevelRegistry, SiblingOrderNumbersTheLevels) {
  MakeLevels(3);
  ASSERT_EQ(Level::all.size(), 3u);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(Level::all.at(n)->level, n);
    EXPECT_EQ(Level::all.at(n)->moveCount, 9 + n) << "whatever the objects' names";
  }
  Step();
  EXPECT_EQ(scene().Find("Level 1"), nullptr) << "the objects go; the profiles stay";
}

TEST_F(LevelRegistry, LoadLevelChoosesAndOpensThePopup) {
  MakeLevels(2);
  Level::LoadLevel(2);
  EXPECT_EQ(LevelProfile::main, Level::all.at(2));
  EXPECT_EQ(pages, std::vector<std::string>{"LevelSelectedPopup"});

  // Requests made while this is above zero are dropped, not queued: level 2 is still current once
  // it returns to 0.
  CPanel::uiAnimation = 1;
  Level::LoadLevel(1);
  Level::LoadLevel(7);
  EXPECT_EQ(LevelProfile::main, Level::all.at(2)) << "dropped while a panel animates";
  CPanel::uiAnimation = 0;
  Level::LoadLevel(7);
  EXPECT_EQ(LevelProfile::main, Level::all.at(2)) << "an unknown level changes nothing";

  SetLives(0);
  Level::LoadLevel(1);
  // With no lives left the level is still chosen; only the page that opens is different.
  EXPECT_EQ(LevelProfile::main, Level::all.at(1));
  EXPECT_EQ(pages.back(), "NotEnoughLives");
}

TEST_F(LevelRegistry, TheLevelFilesBecomeTheNumberedLevels) {
  const auto files = LevelFile::ReadFolder(SUGAR_LEVELS_DIR);
  BuildLevels(scene(), std::filesystem::path(SUGAR_LEVELS_DIR));
  ASSERT_EQ(Level::all.size(), files.size());
  // Registry keys run from 1 in sibling order, so this also needs the files' own level numbers to
  // follow that order without gaps.
  for (const LevelProfile& file : files) EXPECT_TRUE(*Level::all.at(file.level) == file);
}

TEST_F(LevelRegistry, ABrokenFolderRegistersNothing) {
  const auto folder = std::filesystem::temp_directory_path() / "sugar_broken_levels";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "001.json") << "{}";
  // A width of 40 is beyond the 12 columns a record can hold. One such file must stop the whole
  // folder, leaving nothing registered from the file beside it.
  std::ofstream(folder / "002.json") << "{\"width\": 40}";
  EXPECT_THROW(BuildLevels(scene(), folder), LevelFileError);
  EXPECT_TRUE(Level::all.empty());
  std::filesystem::remove_all(folder);
}

}  // namespace
