// The Field page's HUD as the real game draws it in a window: the goal element
// and the score bar are on screen where the headless game lays them out.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "art/chip_art.h"
#include "art/png_writer.h"
#include "child_process.h"
#include "chips/chip.h"
#include "game_window.h"
#include "headless_twin.h"
#include "platform/game_object.h"
#include "platform/rect.h"
#include "platform/rect_transform.h"
#include "platform/scene.h"
#include "support/temp_folder.h"
#include "x_display.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;

// A place on the screen in pixels from the top-left, as X counts them.
struct Spot {
  int x = 0, y = 0;
};

// What the HUD of a level shows and where, from the same game without a window.
struct HudLayout {
  std::string goalName;  // the goal element
  int goalColour = -1;   // its chip colour on a colour level
  Spot goal;
  Spot barLeft;     // inside the bar's empty track, near its left end
  Spot thirdNotch;  // the third star's notch on the bar
  Spot firstStar;   // the unlit first star under the bar
};

constexpr uint64_t kSeed = 3;

// The same game without a window, on the same seed (so with the same colours).
class HeadlessHud : public HeadlessTwin {
 public:
  HeadlessHud() : HeadlessTwin(kSeed) {}

  HudLayout Lay(int level) {
    StartLevel(level, kWidth, kHeight);
    HudLayout layout;
    for (std::size_t i = 0; i < Chip::chipTypes.size(); ++i) {
      const std::string name = "ColorTargetItem" + std::string(Chip::chipTypes[i]);
      if (GameObject* item = scene().Find(name)) {
        layout.goalName = name;
        layout.goalColour = static_cast<int>(i);
        layout.goal = Centre(item->transform().Find("Chip")->gameObject(), {0.5f, 0.5f});
        break;
      }
    }
    if (layout.goalName.empty()) {
      layout.goalName = "GoalIcon";
      if (GameObject* icon = scene().Find("GoalIcon")) layout.goal = Centre(icon, {0.5f, 0.5f});
    }
    if (GameObject* bar = scene().Find("ScoreBar")) layout.barLeft = Centre(bar, {0.12f, 0.5f});
    if (GameObject* notch = scene().Find("ThirdStarNotch"))
      layout.thirdNotch = Centre(notch, {0.5f, 0.5f});
    if (GameObject* star = scene().Find("FirstStarNotch"))
      layout.firstStar = Centre(star->transform().Find("StarSlot")->gameObject(), {0.5f, 0.45f});
    return layout;
  }

 private:
  static Spot Centre(GameObject* object, Vector2 at) {
    const Rect r = object->GetComponent<RectTransform>()->GetScreenRect();
    const Vector2 p = r.PointAt(at);
    return {static_cast<int>(p.x), kHeight - 1 - static_cast<int>(p.y)};
  }
};

// How many pixels within 5 of `spot` pass `test`.
template <class Test>
int Pixels(const Image& screen, Spot spot, Test test) {
  int n = 0;
  for (int dx = -5; dx <= 5; ++dx)
    for (int dy = -5; dy <= 5; ++dy) {
      const int x = spot.x + dx, y = spot.y + dy;
      if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) continue;
      const uint8_t* p = screen.At(x, y);
      n += test(p[0], p[1], p[2]);
    }
  return n;
}

constexpr int kMost = 11 * 11 / 2;

// What of the HUD the screenshot lacks; "" when all of it is drawn.
std::string Missing(const Image& shot, const HudLayout& hud) {
  // The goal: a chip of the goal colour, or the pink of jelly over the plate.
  const bool goal = hud.goalColour >= 0
                        ? Pixels(shot, hud.goal,
                                 [&](int r, int g, int b) {
                                   const Color c = ChipArt::BaseColor(hud.goalColour);
                                   return std::abs(r - c.r * 255) + std::abs(g - c.g * 255) +
                                              std::abs(b - c.b * 255) <
                                          90;
                                 }) > kMost
                        : Pixels(shot, hud.goal, [](int r, int g, int b) {
                            return r > 120 && r > g + 30 && b > g;
                          }) > kMost;
  // The bar: its dark track, a cream notch, a grey unlit star.
  const bool track = Pixels(shot, hud.barLeft,
                            [](int r, int g, int b) { return r + g + b < 330 && b >= r; }) > kMost;
  const bool notch = Pixels(shot, hud.thirdNotch,
                            [](int r, int g, int b) { return r > 200 && g > 170 && b > 90; }) > 20;
  const bool star = Pixels(shot, hud.firstStar, [](int r, int g, int b) {
                      return std::abs(r - g) < 30 && b > r && r > 50 && r < 160;
                    }) > kMost;
  std::string missing;
  if (!goal) missing += " goal";
  if (!track) missing += " bar";
  if (!notch) missing += " notch";
  if (!star) missing += " star";
  return missing;
}

class HudScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(HudScreenshot, FieldPageDrawsTheGoalElementAndTheScoreBar) {
  const int level = GetParam();
  HudLayout hud;
  {
    HeadlessHud twin;
    hud = twin.Lay(level);
  }
  ASSERT_NE(hud.goal.x, 0) << "the headless game shows " << hud.goalName;
  ASSERT_NE(hud.barLeft.x, 0) << "the headless game shows the score bar";

  TempFolder folder;
  KeepOnFailure keep{folder};
  const std::string dir = folder.path().string();
  XDisplay display(kWidth, kHeight, dir);
  ChildProcess game(GameWindowCommand(kSeed, level, dir + "/save", kWidth, kHeight),
                    GameWindowEnvironment(display), dir + "/game.log");
  Image shot;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  do {
    shot = display.Screenshot();
    if (!shot.empty() && Missing(shot, hud).empty()) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  } while (std::chrono::steady_clock::now() < until);
  const std::string png = dir + "/field.png";
  PngWriter::Write(png, shot);
  EXPECT_EQ(Missing(shot, hud), "")
      << hud.goalName << " at " << hud.goal.x << "," << hud.goal.y << ", bar at " << hud.barLeft.x
      << "," << hud.barLeft.y << "; screenshot: " << png;
  game.Signal(SIGTERM);
  game.Wait(std::chrono::seconds(60));
}

// Level 15 clears jelly; level 2 collects colours.
INSTANTIATE_TEST_SUITE_P(JellyAndColourLevels, HudScreenshot, ::testing::Values(15, 2),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
