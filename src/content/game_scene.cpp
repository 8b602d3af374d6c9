/*
 * Assembles the whole game scene from the options and the levels. GameLevels reads and checks the
 * levels first, so a bad start throws before the scene is touched. The longer BuildGameScene does
 * no check of its own and relies on levels that passed there. It sets up teardown and sorting
 * layers first, then the managers, levels, pages and adverts.
 */
#include "content/game_scene.h"

#include <stdexcept>
#include <string>

#include "board/level.h"
#include "board/level_file.h"
#include "content/game_adverts.h"
#include "content/game_audio.h"
#include "content/level_launcher.h"
#include "content/level_objects.h"
#include "content/music_arrival.h"
#include "content/pages/game_pages.h"
#include "content/profile_managers.h"
#include "content/shared_state.h"
#include "content/store_managers.h"
#include "platform/camera.h"
#include "platform/scene.h"
#include "platform/sorting_layers.h"

namespace {
// The sky behind the board.
constexpr Color kBackground{0.16f, 0.11f, 0.24f, 1};
}  // namespace

std::vector<LevelProfile> GameLevels(const GameOptions& options) {
  std::vector<LevelProfile> levels = LevelFile::ReadFolder(options.levelsDir);
  if (levels.empty())
    throw LevelFileError(options.levelsDir.string(),
                         "holds no level files (001.json, 002.json, ...)");
  // Levels count from 1: with 50 files, 50 passes and 51 throws. A value of 0 or less passes too
  // and simply adds no launcher later.
  if (options.level > static_cast<int>(levels.size()))
    throw std::invalid_argument("there is no level " + std::to_string(options.level) +
                                ": the game has levels 1 to " + std::to_string(levels.size()));
  return levels;
}

GameScene BuildGameScene(Scene& scene, const GameOptions& options) {
  return BuildGameScene(scene, options, GameLevels(options));
}

GameScene BuildGameScene(Scene& scene, const GameOptions& options,
                         const std::vector<LevelProfile>& levels) {
  ClearSharedStateWhenTornDown(scene);
  SortingLayers::Set({"Default", "Chips", "Effects", "Foreground", "UI"});

  GameScene game;
  game.board = BuildBoardManagers(scene);
  game.board.view->backgroundColor = kBackground;

  BuildProfileManagers(scene);
  BuildStoreManagers(scene);
  // The tracks stay empty here because MusicArrival adds them over later frames, so building the
  // scene does not wait for music synthesis.
  BuildAudio(scene, {GameAudioContent::SynthesizedSounds(), {}});
  scene.CreateGameObject("MusicArrival")->AddComponent<MusicArrival>();
  BuildLevels(scene, levels);
  game.levelCount = static_cast<int>(levels.size());
  game.pages = BuildGamePages(scene, game.levelCount);
  game.adverts = BuildAdverts(scene);
  if (options.houseAdverts) InstallHouseAdverts(scene);
  if (options.level > 0)
    scene.CreateGameObject("LevelLauncher")->AddComponent<LevelLauncher>(options.level);
  return game;
}
