#include "content/level_objects.h"

#include <string>

#include "board/level.h"
#include "board/level_file.h"
#include "platform/scene.h"

GameObject* BuildLevels(Scene& scene, const std::vector<LevelProfile>& profiles) {
  GameObject* parent = scene.CreateGameObject("Levels");
  for (std::size_t i = 0; i < profiles.size(); ++i)
    scene.CreateGameObject("Level" + std::to_string(i + 1), parent)
        ->AddComponent<Level>(profiles[i]);
  return parent;
}

GameObject* BuildLevels(Scene& scene, const std::filesystem::path& folder) {
  // Read every file first: a refused file leaves the registry as it was.
  return BuildLevels(scene, LevelFile::ReadFolder(folder));
}
