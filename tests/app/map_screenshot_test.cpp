// The level map of the real game in a window on a virtual display, after a
// few levels are won: the stars drawn on the won buttons, the current level
// marked, the next one locked.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <map>
#include <optional>
#include <thread>

#include "art/png_writer.h"
#include "board/level.h"
#include "board/level_file.h"
#include "child_process.h"
#include "content/game_scene.h"
#include "game_window.h"
#include "map/level_button.h"
#include "map/level_map.h"
#include "platform/memory_key_value_store.h"
#include "platform/sqlite_key_value_store.h"
#include "profile/user_profile.h"
#include "profile/user_profile_utils.h"
#include "support/engine_fixture.h"
#include "support/map_input.h"
#include "support/temp_folder.h"
#include "x_display.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr int kCurrent = 4;

// Levels 1 to 3 won with three, two and one star; level 4 is the next to beat.
void WriteSave(KeyValueStore& store) {
  const std::vector<LevelProfile> levels = LevelFile::ReadFolder(SUGAR_LEVELS_DIR);
  UserProfile profile;
  profile.current_level = kCurrent;
  profile.SetItem("live", 5);
  profile.SetScore(1, levels[0].thirdStarScore + 1);
  profile.SetScore(2, levels[1].secondStarScore + 1);
  profile.SetScore(3, levels[2].firstStarScore + 1);
  store.SetInt("FirstPass", 1);
  UserProfileUtils::WriteProfileOnDevice(profile, store);
}

// Screen points, from the top-left as X counts, of each button and of its stars.
struct Spot {
  int x = 0, y = 0;  // the button's centre
  int starsX = 0, starsY = 0;
  int radius = 0;  // of the button, in pixels
};

class HeadlessMap : public EngineTest {
 public:
  void TestBody() override {}
  std::map<int, Spot> Spots() {
    engine().screenWidth = kWidth;
    engine().screenHeight = kHeight;
    auto store = std::make_shared<MemoryKeyValueStore>();
    KeyValueStore::Install(store);
    WriteSave(*store);
    BuildGameScene(scene(), GameOptions{});
    StepSeconds(2);
    std::map<int, Spot> spots;
    for (int level = 1; level <= kCurrent + 1; ++level) {
      LevelButton* button = MapButton(scene(), level);
      const std::optional<Vector2> at = MapButtonOnScreen(scene(), level);
      if (!button || !at) continue;
      const Camera& camera = *LevelMap::main->mapCamera;
      const Vector3 stars =
          camera.WorldToScreenPoint(button->transform().Find("Stars")->position());
      spots[level] = {static_cast<int>(at->x), kHeight - 1 - static_cast<int>(at->y),
                      static_cast<int>(stars.x), kHeight - 1 - static_cast<int>(stars.y),
                      static_cast<int>(0.65f * camera.pixelsPerUnit())};
    }
    return spots;
  }
};

// Gold pixels of lit stars in a box around the stars of a button.
int GoldAround(const Image& shot, const Spot& spot) {
  int gold = 0;
  for (int dx = -spot.radius; dx <= spot.radius; ++dx)
    for (int dy = -spot.radius / 3; dy <= spot.radius / 3; ++dy) {
      const int x = spot.starsX + dx, y = spot.starsY + dy;
      if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
      const uint8_t* p = shot.At(x, y);
      gold += p[0] > 220 && p[1] > 140 && p[1] < 245 && p[2] < 110;
    }
  return gold;
}

// Warm glow pixels in the ring just outside a button.
int GlowAround(const Image& shot, const Spot& spot) {
  int glow = 0;
  for (int dx = -2 * spot.radius; dx <= 2 * spot.radius; ++dx)
    for (int dy = -2 * spot.radius; dy <= 2 * spot.radius; ++dy) {
      const int d2 = dx * dx + dy * dy;
      if (d2 < spot.radius * spot.radius * 5 / 4 || d2 > spot.radius * spot.radius * 2) continue;
      const int x = spot.x + dx, y = spot.y + dy;
      if (x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
      const uint8_t* p = shot.At(x, y);
      glow += p[0] > 200 && p[1] > 190 && p[2] < 150;
    }
  return glow;
}

TEST(MapScreenshot, StarsOnTheWonLevelsAndTheCurrentLevelMarked) {
  std::map<int, Spot> spots;
  {
    HeadlessMap twin;
    spots = twin.Spots();
  }
  ASSERT_EQ(spots.size(), static_cast<size_t>(kCurrent + 1)) << "levels 1 to 5 on the first screen";

  TempFolder folder;
  KeepOnFailure keep{folder};
  const std::string dir = folder.path().string();
  const std::string save = dir + "/save";
  std::filesystem::create_directories(save);
  {
    SqliteKeyValueStore stored(save + "/save.db");
    WriteSave(stored);
  }
  XDisplay display(kWidth, kHeight, dir);
  ChildProcess game({SUGAR_GAME_BINARY, "--seed", "3", "--data-dir", save, "--size",
                     std::to_string(kWidth) + "x" + std::to_string(kHeight)},
                    GameWindowEnvironment(display), dir + "/game.log");
  Image shot;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    shot = display.Screenshot();
  } while ((shot.empty() || GoldAround(shot, spots[1]) < 20) &&
           std::chrono::steady_clock::now() < until);
  // The map's panel has grown in and the pictures are painted sharp.
  std::this_thread::sleep_for(std::chrono::seconds(1));
  shot = display.Screenshot();
  PngWriter::Write(dir + "/map.png", shot);
  ASSERT_FALSE(shot.empty());
  const std::string where = "; screenshot: " + dir + "/map.png";

  const int three = GoldAround(shot, spots[1]), two = GoldAround(shot, spots[2]),
            one = GoldAround(shot, spots[3]);
  EXPECT_GT(one, 10) << "a star on level 3" << where;
  EXPECT_GT(two, one) << "more gold on two stars than on one" << where;
  EXPECT_GT(three, two) << "more gold on three stars than on two" << where;
  EXPECT_LT(GoldAround(shot, spots[kCurrent]), one / 2) << "no star on the level to beat" << where;
  EXPECT_LT(GoldAround(shot, spots[kCurrent + 1]), one / 2) << "none on a locked level" << where;
  EXPECT_GT(GlowAround(shot, spots[kCurrent]), 4 * GlowAround(shot, spots[2]) + 20)
      << "the current level glows" << where;

  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Wait(std::chrono::seconds(60)));
}

}  // namespace
