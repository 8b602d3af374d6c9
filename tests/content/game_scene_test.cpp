/*
 * Builds the game through BuildGameScene and checks what a started level shows, plays and costs,
 * which options are refused, and what is left in the globals once the scene is gone. Start builds
 * into the fixture's scene and steps four seconds, so the tests calling it read a board in play
 * from the globals, the last presented frame and the audio log. The refusal tests call
 * BuildGameScene directly and expect an exception with the scene still empty. The last test makes
 * its own driver, because its checks must run after that driver is destroyed.
 */
#include "content/game_scene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>

#include "board/board_hooks.h"
#include "board/level.h"
#include "board/level_file_error.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "platform/frame_output.h"
#include "platform/headless/headless_driver.h"
#include "platform/key_value_store.h"
#include "platform/sprite_renderer.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_assistant.h"
#include "screens/c_panel.h"
#include "screens/game_camera.h"
#include "session/session_assistant.h"
#include "support/engine_fixture.h"
#include "support/temp_folder.h"

namespace {

class GameSceneTest : public EngineTest {
 protected:
  // Builds the game with level `level` started at once, and lets the board settle.
  void Start(int level) {
    GameOptions options;
    options.level = level;
    game = BuildGameScene(scene(), options);
    StepSeconds(4);
  }
  // The sprites drawn in the last frame.
  std::multiset<std::string> Drawn() {
    // A multiset keeps repeats: the caller counts how often "slot" and the chip sprites occur, and
    // a set would fold them into one each.
    std::multiset<std::string> names;
    // Only the item's position is tested, edges included, so a sprite positioned past an edge is
    // left out whatever its size.
    for (const DrawItem& item : driver.backend().lastFrame().drawList)
      if (item.kind == DrawItem::Kind::Sprite && item.position.x >= 0 &&
          item.position.x <= engine().screenWidth && item.position.y >= 0 &&
          item.position.y <= engine().screenHeight)
        names.insert(item.sprite);
    return names;
  }
  GameScene game;
};

TEST_F(GameSceneTest, StartsTheChosenLevelWithEveryChipDrawnOnScreen) {
  Start(1);
  ASSERT_TRUE(LevelProfile::main);
  EXPECT_EQ(LevelProfile::main->level, 1);
  EXPECT_EQ(game.levelCount, static_cast<int>(Level::all.size()));
  ASSERT_TRUE(GameCamera::main && GameCamera::main->playing) << "the camera went onto the board";
  const std::vector<Chip*> chips = scene().FindObjectsOfType<Chip>();
  // Needs a level whose cells all hold a chip: a hole or an empty cell in level 1 would make width
  // times height too large.
  ASSERT_EQ(chips.size(),
            static_cast<size_t>(LevelProfile::main->width * LevelProfile::main->height));
  const std::multiset<std::string> drawn = Drawn();
  for (Chip* chip : chips) {
    const auto* look = chip->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(look) << chip->gameObject()->name;
    // "Chip_Red" is drawn with "chip_Red".
    EXPECT_EQ(look->sprite, "chip_" + chip->gameObject()->name.substr(5));
  }
  size_t chipSprites = 0, tiles = 0;
  for (const std::string& name : drawn) {
    // With start index 0, rfind can match only at the beginning, so this adds 1 for a name with
    // the prefix and 0 otherwise.
    chipSprites += name.rfind("chip_", 0) == 0;
    tiles += name == "slot";
  }
  EXPECT_EQ(chipSprites, chips.size());
  EXPECT_EQ(tiles, chips.size());
}

TEST_F(GameSceneTest, AFirstStartStraightIntoALevelStillGivesFullLives) {
  Start(2);
  ASSERT_TRUE(ProfileAssistant::main && ProfileAssistant::main->local_profile);
  EXPECT_EQ(LevelProfile::main->level, 2) << "the chosen level, not the first-start level 1";
  EXPECT_EQ(LiveSystemAssistant::lives(), LiveSystemAssistant::lives_limit - 1)
      << "full lives, one burnt by starting";
  EXPECT_EQ(KeyValueStore::Current().GetInt("FirstPass"), 1);
}

TEST_F(GameSceneTest, EachPagePlaysItsTuneOnceTheMusicHasArrived) {
  Start(1);
  std::vector<std::string> tunes;
  for (const auto& entry : driver.backend().audio().entries())
    if (entry.command.kind == AudioCommand::Kind::Play)
      tunes.emplace_back(entry.command.clipName());
  // The whole list is compared, so an extra or repeated tune fails just as a missing one or a
  // swapped order does.
  EXPECT_EQ(tunes, (std::vector<std::string>{"MapTheme", "LevelTheme"}))
      << "the map's tune, asked for before the loops existed, then the board's";
}

TEST_F(GameSceneTest, RefusesALevelTheGameDoesNotHave) {
  GameOptions options;
  options.level = 999;
  try {
    BuildGameScene(scene(), options);
    // FAIL returns from the test instead of throwing, so the catch below cannot swallow it.
    FAIL() << "level 999 was accepted";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("no level 999"), std::string::npos) << e.what();
  }
  EXPECT_EQ(scene().objectCount(), 0u) << "nothing was built";
}

TEST_F(GameSceneTest, RefusesABrokenLevelFileNamingIt) {
  TempFolder folder;
  // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
  // before BuildGameScene reads the folder.
  std::ofstream(folder.path() / "001.json") << "{ \"width\": 9, ";
  GameOptions options;
  options.levelsDir = folder.path();
  try {
    BuildGameScene(scene(), options);
    FAIL() << "the broken file was accepted";
  } catch (const LevelFileError& e) {
    EXPECT_NE(std::string(e.what()).find("001.json"), std::string::npos) << e.what();
  }
  EXPECT_EQ(scene().objectCount(), 0u);
}

}  // namespace

TEST(SharedState, AGameSceneLeavesNothingBehindWhenItIsTornDown) {
  {
    HeadlessDriver driver(3);
    GameOptions options;
    options.level = 2;
    BuildGameScene(driver.scene(), options);
    driver.StepSeconds(2);
    // These checks come first because the ones after the block would pass trivially if the globals
    // had never been filled.
    ASSERT_NE(SessionAssistant::main, nullptr);
    ASSERT_FALSE(Level::all.empty());
    ASSERT_FALSE(Slot::all.ordered().empty());
    ASSERT_TRUE(BoardHooks::startSession);
    CPanel::uiAnimation = 2;  // as if two panels were caught mid-animation
  }
  EXPECT_EQ(SessionAssistant::main, nullptr);
  EXPECT_EQ(SessionState::main, nullptr);
  EXPECT_TRUE(Level::all.empty());
  EXPECT_EQ(LevelProfile::main, nullptr);
  EXPECT_TRUE(Slot::all.ordered().empty());
  EXPECT_FALSE(BoardHooks::startSession);
  EXPECT_FALSE(BoardHooks::awardScore);
  // The 2 set above makes this meaningful: a counter already at 0 would pass without being reset.
  EXPECT_EQ(CPanel::uiAnimation, 0);
}
