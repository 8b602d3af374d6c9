#pragma once

#include <vector>

#include "core/level_profile.h"
#include "profile/user_profile.h"
#include "support/game_fixture.h"

// The whole game with a map of `count` small score levels, on a portrait screen.
class MapTest : public GameTest {
 protected:
  static constexpr const char* kBoard[] = {"a b a c", "c a c b", "b c b a"};

  // `current` is the player's level when the map first shows.
  void Map(int count, int current = 1, int width = 1080, int height = 1920) {
    engine().screenWidth = width;
    engine().screenHeight = height;
    std::vector<LevelProfile> levels(static_cast<size_t>(count),
                                     Level({kBoard[0], kBoard[1], kBoard[2]}));
    Game(levels);
    if (current != 1) Reopen(current);
    Settle();
  }
  // Leaves the map and shows it again with `current` as the player's level.
  void Reopen(int current) {
    profile().current_level = current;
    ShowPageNow("LevelSelectedPopup");
    ShowPageNow("Loading");
    ShowPageNow("LevelList");
  }
  void ShowPageNow(const char* page);
  // Lets new pieces start and the view rest.
  void Settle() { StepSeconds(0.5f); }
};
