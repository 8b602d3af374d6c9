#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "audio/audio_assistant.h"
#include "board/field_assistant.h"
#include "board/slot.h"
#include "chips/chip.h"
#include "core/cell_codes.h"
#include "platform/scene.h"
#include "profile/user_profile.h"
#include "session/session_assistant.h"
#include "support/board_input.h"
#include "support/game_fixture.h"

// The real game on a 6 x 6 board without generators, whose only match-making swap is in
// the bottom row (cells 2 and 3 of board row 0), so nothing moves until the test says so.
// Cells are (x, y) with y counted up from the bottom row.
class BoosterGame : public GameTest {
 public:
  static LevelProfile Board(int moves = 20) {
    return Level({"a b c d e a",  //
                  "b c d e a b",  //
                  "c d e a b c",  //
                  "d e a b c d",  //
                  "e a b c d e",  //
                  "a a b a c d"},
                 moves);
  }
  // The stored row of board row `y`.
  static int Row(int y) { return FlipRow(6, y); }

  void SetUp() override {
    GameTest::SetUp();
    shots_ = AudioAssistant::onShot.Add([this](const std::string& s) { sounds.push_back(s); });
  }
  // Builds the game with `level` alone and plays it up to a board at rest.
  ::testing::AssertionResult Play(const LevelProfile& level) {
    Game({level});
    return Start(1);
  }

  void Own(const std::string& item, int count) { profile().SetItem(item, count); }
  int Owned(const std::string& item) const { return profile()[item]; }
  int Chips() { return static_cast<int>(scene().FindObjectsOfType<Chip>().size()); }
  int Heard(const std::string& sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
  static Chip* ChipAt(int x, int y) {
    Slot* slot = Slot::GetSlot(x, y);
    return slot ? slot->GetChip() : nullptr;
  }
  // Presses the booster bar's button of `item` and waits for `page`.
  ::testing::AssertionResult Open(const std::string& item, const std::string& page) {
    if (auto clicked = Click("Booster_" + item); !clicked) return clicked;
    return StepUntilPage(page, 5);
  }
  // Opens the hand's page and swipes chip (x, y) towards `side`, as the player would.
  ::testing::AssertionResult SwipeWithTheHand(int x, int y, Side side) {
    if (auto opened = Open("hand", "BoosterSwitch"); !opened) return opened;
    StepSeconds(0.3f);
    return Drag(x, y, side);
  }
  // Taps cell (x, y) with the mouse through the real input path.
  ::testing::AssertionResult TapCell(int x, int y) {
    const auto at = CellOnScreen(x, y);
    if (!at) return ::testing::AssertionFailure() << "cell " << x << "," << y << " is not shown";
    driver.backend().MoveMouse(*at);
    driver.backend().PressMouse(0);
    Step();
    driver.backend().ReleaseMouse(0);
    Step();
    return ::testing::AssertionSuccess();
  }
  // Puts a stone (or a sugar drop) in place of the chip of (x, y).
  Chip* PutStone(int x, int y, bool sugar = false) {
    Slot* slot = Slot::GetSlot(x, y);
    if (Chip* old = slot->GetChip()) {
      old->ParentRemove();
      scene().DestroyImmediate(old->gameObject());
    }
    const Vector3 at = slot->transform().position();
    return sugar ? FieldAssistant::main->GetSugarChip(x, y, at)
                 : FieldAssistant::main->GetNewStone(x, y, at);
  }
  // The one match-making swap of the board.
  ::testing::AssertionResult PlayTheMove() { return Drag(2, 0, Side::Right); }

  std::vector<std::string> sounds;

 private:
  Event<const std::string&>::Subscription shots_;
};
