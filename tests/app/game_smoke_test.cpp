// The real game in a window on a virtual display: started with a fixed seed,
// played with a real mouse drag through X, looked at in screenshots, closed.
#include <gtest/gtest.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <thread>
#include <vector>

#include "art/chip_art.h"
#include "art/png_writer.h"
#include "board/level.h"
#include "board/slot.h"
#include "child_process.h"
#include "chips/chip.h"
#include "core/level_profile.h"
#include "game_window.h"
#include "headless_twin.h"
#include "platform/sqlite_key_value_store.h"
#include "profile/date_time.h"
#include "profile/user_profile.h"
#include "profile/user_profile_utils.h"
#include "support/board_input.h"
#include "support/temp_folder.h"
#include "x_display.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
constexpr uint64_t kSeed = 7;
constexpr int kLevel = 1;

using Grid = std::vector<std::vector<int>>;  // chip colour ids by [x][y]; -1 for none

// A cell the test drags, in board coordinates, and where it is on the screen
// (pixels from the top-left, as X counts them).
struct Cell {
  int x = 0, y = 0;
  int screenX = 0, screenY = 0;
};

// The same game without a window: its board, and where its cells are drawn.
struct Expected {
  Grid grid;
  std::map<std::pair<int, int>, Cell> cells;
  int chipCount = 0;
};

bool Line(const Grid& g, int x, int y) {
  const int w = static_cast<int>(g.size()), h = static_cast<int>(g[0].size());
  const int c = g[x][y];
  if (c < 0) return false;
  auto same = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && g[i][j] == c; };
  int across = 1, up = 1;
  for (int i = x - 1; same(i, y); --i) ++across;
  for (int i = x + 1; same(i, y); ++i) ++across;
  for (int j = y - 1; same(x, j); --j) ++up;
  for (int j = y + 1; same(x, j); ++j) ++up;
  return across >= 3 || up >= 3;
}

// A swap of two neighbours that lines up three of a colour.
std::optional<std::pair<std::pair<int, int>, std::pair<int, int>>> FindSwap(Grid g) {
  for (int x = 0; x < static_cast<int>(g.size()); ++x)
    for (int y = 0; y < static_cast<int>(g[x].size()); ++y)
      for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
        const int nx = x + dx, ny = y + dy;
        if (nx >= static_cast<int>(g.size()) || ny >= static_cast<int>(g[x].size())) continue;
        if (g[x][y] < 0 || g[nx][ny] < 0) continue;
        std::swap(g[x][y], g[nx][ny]);
        const bool match = Line(g, x, y) || Line(g, nx, ny);
        std::swap(g[x][y], g[nx][ny]);
        if (match) return std::pair{std::pair{x, y}, std::pair{nx, ny}};
      }
  return std::nullopt;
}

class SmokeTwin : public HeadlessTwin {
 public:
  SmokeTwin() : HeadlessTwin(kSeed) {}
  ~SmokeTwin() override {
    Level::all.clear();
    LevelProfile::main = nullptr;
    Slot::all.Clear();
    Slot::folder = nullptr;
  }

  Expected Play() {
    StartLevel(kLevel, kWidth, kHeight);
    Expected expected;
    const LevelProfile& level = *LevelProfile::main;
    expected.chipCount = level.chipCount;
    expected.grid.assign(level.width, std::vector<int>(level.height, -1));
    for (int x = 0; x < level.width; ++x)
      for (int y = 0; y < level.height; ++y) {
        Slot* slot = Slot::GetSlot(x, y);
        Chip* chip = slot ? slot->GetChip() : nullptr;
        if (chip) expected.grid[x][y] = chip->id;
        if (auto at = CellOnScreen(x, y))
          expected.cells[{x, y}] = {x, y, static_cast<int>(at->x),
                                    kHeight - 1 - static_cast<int>(at->y)};
      }
    return expected;
  }
};

// The chip colour most pixels around a cell's centre show, or -1.
int ColourAt(const Image& screen, const Cell& cell) {
  std::array<int, ChipArt::kColorCount> votes{};
  for (int dx = -6; dx <= 6; ++dx)
    for (int dy = -6; dy <= 6; ++dy) {
      const int x = cell.screenX + dx, y = cell.screenY + dy;
      if (x < 0 || y < 0 || x >= screen.width || y >= screen.height) continue;
      const uint8_t* p = screen.At(x, y);
      int best = -1;
      float bestDistance = 60;
      for (int id = 0; id < ChipArt::kColorCount; ++id) {
        const Color c = ChipArt::BaseColor(id);
        const float d =
            std::abs(p[0] - c.r * 255) + std::abs(p[1] - c.g * 255) + std::abs(p[2] - c.b * 255);
        if (d < bestDistance) {
          bestDistance = d;
          best = id;
        }
      }
      if (best >= 0) ++votes[best];
    }
  int best = -1, most = 20;
  for (int id = 0; id < ChipArt::kColorCount; ++id)
    if (votes[id] > most) {
      most = votes[id];
      best = id;
    }
  return best;
}

Grid Seen(const Image& screen, const Expected& expected) {
  Grid seen(expected.grid.size(), std::vector<int>(expected.grid[0].size(), -1));
  for (const auto& [key, cell] : expected.cells) seen[cell.x][cell.y] = ColourAt(screen, cell);
  return seen;
}

std::set<int> Colours(const Grid& g) {
  std::set<int> colours;
  for (const auto& column : g)
    for (int c : column)
      if (c >= 0) colours.insert(c);
  return colours;
}

// Takes screenshots until `done` holds for one, for at most `seconds`.
template <class Done>
Image ShotUntil(const XDisplay& display, Done done, int seconds) {
  Image shot;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  do {
    shot = display.Screenshot();
    if (!shot.empty() && done(shot)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  } while (std::chrono::steady_clock::now() < until);
  return shot;
}

TEST(GameSmoke, ShowsTheBoardTakesADragAndSavesOnClose) {
  Expected expected;
  {
    SmokeTwin twin;
    expected = twin.Play();
  }
  ASSERT_FALSE(expected.cells.empty());
  const auto swap = FindSwap(expected.grid);
  ASSERT_TRUE(swap) << "the seeded board has a move";

  TempFolder folder;
  // A failed run's screenshots and logs stay for a look.
  KeepOnFailure keep{folder};
  const std::string dir = folder.path().string();
  XDisplay display(kWidth, kHeight, dir);
  const std::string save = dir + "/save";
  ChildProcess game(GameWindowCommand(kSeed, kLevel, save, kWidth, kHeight),
                    GameWindowEnvironment(display), dir + "/game.log");

  // The board the window shows is the board the same seed builds headless.
  const Image board = ShotUntil(
      display, [&](const Image& shot) { return Seen(shot, expected) == expected.grid; }, 60);
  PngWriter::Write(dir + "/board.png", board);
  const Grid seen = Seen(board, expected);
  EXPECT_EQ(seen, expected.grid) << "screenshot: " << dir << "/board.png";
  EXPECT_EQ(Colours(seen).size(), static_cast<size_t>(expected.chipCount))
      << "every chip colour of the level is on screen";

  // The drag swaps two chips into a line of three, which is then cleared.
  const Cell from = expected.cells.at(swap->first), to = expected.cells.at(swap->second);
  ASSERT_TRUE(display.Drag(from.screenX, from.screenY, to.screenX, to.screenY));
  const Image after = ShotUntil(
      display,
      [&](const Image& shot) {
        return Seen(shot, expected)[from.x][from.y] != expected.grid[from.x][from.y];
      },
      30);
  PngWriter::Write(dir + "/after_drag.png", after);
  EXPECT_NE(Seen(after, expected)[from.x][from.y], expected.grid[from.x][from.y])
      << "the dragged chip left its cell; screenshot: " << dir << "/after_drag.png";

  // Closing ends the game cleanly with the profile written.
  const DateTime closing = DateTime::UtcNow();
  game.Signal(SIGTERM);
  const std::optional<int> status = game.Wait(std::chrono::seconds(60));
  ASSERT_TRUE(status) << "the game did not end after being asked to";
  EXPECT_EQ(*status, 0) << "log: " << dir << "/game.log";
  SqliteKeyValueStore stored(save + "/save.db");
  EXPECT_EQ(stored.GetInt("FirstPass"), 1);
  const UserProfile saved = UserProfileUtils::ReadProfileFromDevice(stored);
  EXPECT_GE(saved.lastSave.ticks(), closing.ticks()) << "the profile was written on quit";
  EXPECT_EQ(saved["live"], 4) << "full lives, one spent on the level";
}

}  // namespace
