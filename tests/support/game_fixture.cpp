/*
 * Builds the game scene over a store held in memory and plays it through pointer input. Game has
 * to run first, because it fills the managers, pages, adverts and disk that the helpers for pages,
 * saves and the board read. Start then opens a level, and Drag, Click and PlayUntilPage act on
 * what is showing. Time limits are turned into frame counts, and a failed step's own assertion
 * result is mostly handed up, so the test prints its cause.
 */
#include "support/game_fixture.h"

#include <algorithm>

#include "board/level.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "content/game_scene.h"
#include "content/music_arrival.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_assistant.h"
#include "profile/user_profile_utils.h"
#include "screens/c_panel.h"
#include "screens/game_camera.h"
#include "screens/ui_assistant.h"
#include "session/animation_assistant.h"
#include "session/session_assistant.h"
#include "support/board_fixture.h"
#include "support/board_input.h"
#include "support/ui_input.h"

namespace {

// The sounds of a level's flow, recorded by name.
const std::initializer_list<std::string> kSounds{"SwapSuccess",     "SwapFailed",  "NoMoreMoves",
                                                 "TargetIsReached", "YouWin",      "YouLose",
                                                 "Shuffle",         "TimeWarrning"};

// Covers chips that animate, match or fall, but not a swap under way, which is why Settle also
// looks at the animation manager's flag.
bool Resting(const SessionAssistant& s) {
  return s.animate == 0 && s.matching == 0 && s.gravity == 0;
}

}  // namespace

GameTest::GameTest(uint64_t seed) : EngineTest(seed) {}

LevelProfile GameTest::Level(const std::vector<std::string>& rows, int moves) {
  LevelProfile level = LevelDrawing(rows);
  level.moveCount = moves;
  level.firstStarScore = 100;
  level.secondStarScore = 200;
  level.thirdStarScore = 300;
  return level;
}

std::vector<std::string> GameTest::FedBoard(int width, int height) {
  std::vector<std::string> rows;
  for (int r = 0; r < height; ++r) {
    std::string row;
    // Only row 0, the top one, carries the generator mark: a width of 3 gives "?g ?g ?g" there and
    // "? ? ?" in the rows below.
    for (int x = 0; x < width; ++x) row += (x ? " " : "") + std::string(r == 0 ? "?g" : "?");
    rows.push_back(row);
  }
  return rows;
}

LevelProfile GameTest::FedLevel(int side, int moves, std::array<int, 3> stars) {
  LevelProfile level = Level(FedBoard(side, side), moves);
  level.firstStarScore = stars[0];
  level.secondStarScore = stars[1];
  level.thirdStarScore = stars[2];
  return level;
}

void GameTest::Game(std::vector<LevelProfile> levels) {
  auto store = std::make_shared<MemoryKeyValueStore>();
  // Kept so that Saved can open a second store on the same disk.
  disk = store->disk();
  // Has to come before the flag below, which is written to whichever store is current.
  KeyValueStore::Install(store);
  // A returning player: the first-start routine would drop straight into level 1.
  KeyValueStore::Current().SetInt("FirstPass", 1);
  GameOptions options;
  options.houseAdverts = false;  // the run's headless service decides when adverts load
  const GameScene game = BuildGameScene(scene(), options, levels);
  // The music loops take long to make and no test listens to them.
  if (GameObject* music = scene().Find("MusicArrival")) scene().DestroyImmediate(music);
  managers = game.board;
  ui = game.pages;
  adverts = game.adverts;
  Step();
  LiveSystemAssistant::SetLives(LiveSystemAssistant::lives_limit);
  StepUntilPage("LevelList");
}

const std::string& GameTest::Page() const {
  return ui->GetCurrentPage();
}

UserProfile GameTest::Saved() const {
  MemoryKeyValueStore storage(disk);
  // Reads through a fresh store, so the answer comes from what was written and not from the live
  // profile that profile() returns.
  return UserProfileUtils::ReadProfileFromDevice(storage);
}

int GameTest::Played(const std::string& sound) {
  return driver.backend().audio().TimesPlayed(sound);
}

UserProfile& GameTest::profile() const {
  return *ProfileAssistant::main->local_profile;
}

::testing::AssertionResult GameTest::StepUntilPage(const std::string& page, float seconds) {
  const int frames = static_cast<int>(seconds / driver.frameTime());
  // The page's name can change while its panels still move, so a click made on the name alone
  // could come too early.
  if (driver.StepUntil([&] { return Page() == page && CPanel::uiAnimation == 0; }, frames))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the page \"" << page << "\" did not show within "
                                       << seconds << " s; \"" << Page() << "\" shows";
}

::testing::AssertionResult GameTest::Settle(float seconds) {
  int quiet = 0;
  const int frames = static_cast<int>(seconds / driver.frameTime());
  const int needed = static_cast<int>(0.5f / driver.frameTime());
  for (int frame = 0; frame < frames; ++frame) {
    Step();
    // Quiet frames must follow one another: a single busy frame sets the count back to 0, so a
    // short pause between a fall and the next match does not pass for rest. At 0.02 s a frame, 25
    // in a row are needed. A limit of less than half a second can therefore never succeed.
    quiet = Resting(*session()) && !managers.animation->swaping ? quiet + 1 : 0;
    if (quiet >= needed) return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the board did not rest within " << seconds << " s";
}

::testing::AssertionResult GameTest::Start(int n) {
  Level::LoadLevel(n);
  if (auto shown = StepUntilPage("LevelSelectedPopup", 5); !shown) return shown;
  if (auto clicked = Click("StartButton"); !clicked) return clicked;
  if (auto shown = StepUntilPage("Field", 30); !shown) return shown;
  // The camera glides onto the board while the first chips fly in.
  driver.StepUntil([] { return GameCamera::main && GameCamera::main->playing; }, 600);
  // Comes last so that falls and matches from the opening are over before the test makes its first
  // move.
  return Settle();
}

::testing::AssertionResult GameTest::Drag(int x, int y, Side side) {
  if (auto dragged = DragChip(driver, x, y, side); !dragged) return dragged;
  // Waits for the swap alone, for 120 frames at most. What the swap sets off may still be running
  // on return, so callers that need a resting board call Settle. Success means that the drag was
  // made, not that the game accepted the swap.
  driver.StepUntil([this] { return !managers.animation->swaping; }, 120);
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult GameTest::Click(std::string_view name) {
  return ClickButton(driver, name);
}

::testing::AssertionResult GameTest::PlayUntilPage(const std::string& page, int maxMoves) {
  // Passes that only settle the board count towards maxMoves too, so the loop ends even when no
  // move ever turns up.
  for (int move = 0; move < maxMoves; ++move) {
    if (Page() == page) return ::testing::AssertionSuccess();
    if (!session()->isPlaying || !managers.animation->iteraction) {
      // The end of the level is under way: let it run to its page. On a board of few
      // colours the leftover power-ups set off chains that take minutes of game time.
      if (auto shown = StepUntilPage(page, 240); shown) return shown;
      return ::testing::AssertionFailure()
             << "play stopped on \"" << Page() << "\" before \"" << page << "\"";
    }
    std::vector<SessionAssistant::Move> moves = session()->FindStandingMoves();
    // Moves found while chips are still in motion may no longer fit the board, so they are dropped
    // and searched for again after settling.
    if (moves.empty() || !Resting(*session())) {
      Settle();
      continue;
    }
    // The most valuable move, as a player looking for big matches would pick.
    const auto best =
        std::max_element(moves.begin(), moves.end(),
                         [](const auto& a, const auto& b) { return a.potencial < b.potencial; });
    // A move from (2, 3) to (3, 3) is dragged right and any other is dragged up. This relies on
    // FindStandingMoves naming the left or lower cell of the pair as the start.
    if (auto dragged =
            Drag(best->fromX, best->fromY, best->toX > best->fromX ? Side::Right : Side::Top);
        !dragged)
      return dragged;
    Settle();
  }
  // The last drag may have ended the level, so its page gets another 30 seconds to appear.
  if (Page() == page || StepUntilPage(page, 30)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "\"" << page << "\" did not show after " << maxMoves
                                       << " moves; \"" << Page() << "\" shows";
}
