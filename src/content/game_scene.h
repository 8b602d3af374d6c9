#pragma once

#include <vector>

#include "content/board_managers.h"
#include "content/game_options.h"
#include "core/level_profile.h"

class AdmobManager;
class Scene;
class UIAssistant;

// What BuildGameScene made that the executables talk to.
struct GameScene {
  BoardManagers board;
  UIAssistant* pages = nullptr;
  AdmobManager* adverts = nullptr;
  int levelCount = 0;
};

// Builds the whole game into `scene`: every manager with its templates and
// tables, the looks of the board, the camera, the pages, the adverts and the
// levels of `options.levelsDir`; with `options.level` that level starts at once.
// Throws LevelFileError for a level file it refuses and std::invalid_argument
// for a level number the game does not have.
GameScene BuildGameScene(Scene& scene, const GameOptions& options);
// The same with the levels already read by GameLevels.
GameScene BuildGameScene(Scene& scene, const GameOptions& options,
                         const std::vector<LevelProfile>& levels);
// The levels of `options.levelsDir`, checked against `options.level`; throws
// as BuildGameScene does, so a wrong start is refused before any window opens.
std::vector<LevelProfile> GameLevels(const GameOptions& options);
