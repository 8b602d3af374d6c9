// The real game in a window at a phone and a desktop size: the board and the
// HUD where the layout puts them, read back from the screen's pixels at places
// the same game computes headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "art/png_writer.h"
#include "child_process.h"
#include "game_window.h"
#include "headless_twin.h"
#include "platform/frame_output.h"
#include "screens/screen_layout.h"
#include "support/drawn_rects.h"
#include "support/temp_folder.h"
#include "x_display.h"

namespace {

constexpr uint64_t kSeed = 7;
constexpr int kLevel = 1;

struct WindowSize {
  int width, height;
};
void PrintTo(const WindowSize& s, std::ostream* out) {
  *out << s.width << "x" << s.height;
}

// Where the game draws things, in the window's pixels (y up, as the draw list counts).
struct Places {
  Rect board;  // the cells
  Rect pause;  // the pause button
};

class LayoutTwin : public HeadlessTwin {
 public:
  LayoutTwin() : HeadlessTwin(kSeed) {}

  Places Look(WindowSize size) {
    StartLevel(kLevel, size.width, size.height);
    Places places;
    bool anyCell = false;
    std::vector<Rect> rounds;
    Rect icon{};
    for (const DrawItem& item : driver.backend().lastFrame().drawList) {
      if (item.kind == DrawItem::Kind::Sprite && item.sprite == "slot") {
        places.board = anyCell ? Union(places.board, Bounds(item)) : Bounds(item);
        anyCell = true;
      }
      // The pause button: a round button with the pause picture on it.
      if (item.kind == DrawItem::Kind::UIImage && item.sprite == "round_button")
        rounds.push_back(Bounds(item));
      if (item.kind == DrawItem::Kind::UIImage && item.sprite == "pause_icon") icon = Bounds(item);
    }
    for (const Rect& round : rounds)
      if (icon.width > 0 && Inside(icon, round)) places.pause = round;
    return places;
  }
};

// A pixel of the screenshot at a draw-list point (y up).
const uint8_t* PixelAt(const Image& shot, Vector2 at) {
  const int x = std::clamp(static_cast<int>(at.x), 0, shot.width - 1);
  const int y = std::clamp(shot.height - 1 - static_cast<int>(at.y), 0, shot.height - 1);
  return shot.At(x, y);
}

// The pause button's pink face.
bool Pink(const uint8_t* p) {
  return p[0] > 160 && p[0] > p[1] + 40 && p[2] > p[1];
}
// The dusk behind the pages: dark and violet, nothing bright on it.
bool Backdrop(const uint8_t* p) {
  return std::max({p[0], p[1], p[2]}) < 150 && p[2] >= p[1];
}

class WindowLayout : public ::testing::TestWithParam<WindowSize> {};

TEST_P(WindowLayout, ShowsTheBoardAndTheHudWholeWhereTheLayoutPutsThem) {
  const WindowSize size = GetParam();
  Places places;
  {
    LayoutTwin twin;
    places = twin.Look(size);
  }
  const Rect window{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  ASSERT_GT(places.board.width, 0) << "the twin drew no board";
  ASSERT_GT(places.pause.width, 0) << "the twin drew no pause button";
  EXPECT_TRUE(Inside(places.board, window));
  EXPECT_TRUE(Inside(places.pause, window));
  EXPECT_FALSE(Overlap(places.board, places.pause));
  const ScreenLayout layout = ScreenLayout::For(size.width, size.height);

  TempFolder folder;
  KeepOnFailure keep{folder};
  const std::string dir = folder.path().string();
  XDisplay display(size.width, size.height, dir);
  ChildProcess game(GameWindowCommand(kSeed, kLevel, dir + "/save", size.width, size.height),
                    GameWindowEnvironment(display), dir + "/game.log");
  // The pause button shows once the board has come in; between its two bars, below the gloss.
  const Vector2 pauseFace{places.pause.center().x,
                          places.pause.center().y - places.pause.height * 0.2f};
  Image shot;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    shot = display.Screenshot();
  } while ((shot.empty() || !Pink(PixelAt(shot, pauseFace))) &&
           std::chrono::steady_clock::now() < until);
  // Inside the board's top-left cell the dark frame of a slot, never the backdrop's lights;
  // its centre a chip, brighter than anything behind the board.
  const Vector2 firstCell{places.board.x + places.board.width * 0.02f,
                          places.board.yMax() - places.board.height * 0.02f};
  auto brightest = [](const uint8_t* p) { return std::max({p[0], p[1], p[2]}); };
  auto boardInPlace = [&](const Image& s) {
    return brightest(PixelAt(s, firstCell)) < 150 &&
           brightest(PixelAt(s, places.board.center())) > 150;
  };
  // The board glides in by the game's clock, which a loaded machine slows: wait for it to
  // land rather than for a fixed time; a board that never lands there fails below.
  const auto landed = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  do {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    shot = display.Screenshot();
  } while ((shot.empty() || !boardInPlace(shot)) && std::chrono::steady_clock::now() < landed);
  ASSERT_FALSE(shot.empty());
  PngWriter::Write(dir + "/window.png", shot);
  const std::string look = " (screenshot: " + dir + "/window.png)";

  EXPECT_TRUE(Pink(PixelAt(shot, pauseFace))) << "the pause button" << look;
  EXPECT_LT(brightest(PixelAt(shot, firstCell)), 150) << "a slot's edge" << look;
  EXPECT_GT(brightest(PixelAt(shot, places.board.center())), 150) << "a chip in the middle" << look;
  // The footer's corner away from the board shows the backdrop: nothing drawn over it.
  EXPECT_TRUE(Backdrop(PixelAt(shot, {layout.footer.x + 4, layout.footer.y + 4})))
      << "the empty footer" << look;
  if (layout.landscape)
    EXPECT_LT(places.pause.xMax(), places.board.x) << "the HUD beside the board";
  else
    EXPECT_GT(places.pause.y, places.board.yMax()) << "the HUD above the board";

  game.Signal(SIGTERM);
  EXPECT_TRUE(game.Wait(std::chrono::seconds(60))) << "the game did not end";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowLayout,
                         ::testing::Values(WindowSize{540, 960}, WindowSize{1920, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
