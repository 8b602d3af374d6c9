#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/board_managers.h"
#include "core/level_profile.h"
#include "core/side.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "support/engine_fixture.h"

class AdmobManager;
class UIAssistant;
class UserProfile;

// The game scene as the game builds it, on the headless backend, with levels
// given inline:
//
//   Game({Level({"a b a c", "c a c b"}, 20)});   // levels 1.., then the level list
//   ASSERT_TRUE(Start(1));                       // its popup, "Play", the board at rest
//   ASSERT_TRUE(Drag(1, 0, Side::Top));          // a real mouse drag on the board
//   ASSERT_TRUE(StepUntilPage("YouWin"));
//
// The save starts as a returning player's with five lives. Adverts come from
// the run's headless service; Played counts the sounds that played.
class GameTest : public EngineTest {
 protected:
  explicit GameTest(uint64_t seed = 1);

  // A level drawn as for LevelDrawing: a score level with `moves` moves and stars at
  // 100, 200 and 300 points.
  static LevelProfile Level(const std::vector<std::string>& rows, int moves = 20);
  // A drawing of `width` x `height` random chips whose top row generates new ones.
  static std::vector<std::string> FedBoard(int width, int height);
  // A score level on a fed board of `side` x `side` with `moves` moves and stars at
  // `stars` points.
  static LevelProfile FedLevel(int side, int moves, std::array<int, 3> stars = {100, 200, 300});
  // Builds the game with `levels` as levels 1, 2, ... and steps until the level list shows.
  void Game(std::vector<LevelProfile> levels);

  // Opens level `n` as its map button would, presses "Play" and steps until the board
  // rests on the page "Field".
  ::testing::AssertionResult Start(int n);
  // Drags chip (x, y) towards `side` through the real input path and lets the swap run.
  ::testing::AssertionResult Drag(int x, int y, Side side);
  // Clicks the button on the active object `name` through the real input path.
  ::testing::AssertionResult Click(std::string_view name);
  // Steps until `page` is shown and no panel animates; fails after `seconds` of game frames.
  ::testing::AssertionResult StepUntilPage(const std::string& page, float seconds = 60);
  // Steps until the board rests: nothing swaps, falls or is destroyed for half a second.
  ::testing::AssertionResult Settle(float seconds = 30);
  // Plays moves found by the game's own move search, dragged through the input,
  // until `page` shows; fails when it does not within `maxMoves` drags.
  ::testing::AssertionResult PlayUntilPage(const std::string& page, int maxMoves = 40);

  const std::string& Page() const;
  // The profile as last written to storage (what a restart would read).
  UserProfile Saved() const;
  int Played(const std::string& sound);
  UserProfile& profile() const;
  SessionAssistant* session() const { return managers.session; }

  BoardManagers managers;
  std::shared_ptr<MemoryKeyValueStore::Disk> disk;
  UIAssistant* ui = nullptr;
  AdmobManager* adverts = nullptr;
};
