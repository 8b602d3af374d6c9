/*
 * Creates a "Levels" object with one Level child per profile, named after the profile's own
 * number, not its position.
 */
#include "content/board_levels.h"

#include "board/level.h"
#include "platform/scene.h"

void BuildLevels(Scene& scene, const std::vector<LevelProfile>& levels) {
  GameObject* folder = scene.CreateGameObject("Levels");
  for (const LevelProfile& profile : levels)
    scene.CreateGameObject("Level_" + std::to_string(profile.level), folder)
        ->AddComponent<Level>(profile);
}
