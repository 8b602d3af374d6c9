#pragma once

#include <filesystem>
#include <vector>

#include "core/level_profile.h"

class GameObject;
class Scene;

// One Level object per profile, siblings under "Levels" in the profiles'
// order, so each registers under its level number.
GameObject* BuildLevels(Scene& scene, const std::vector<LevelProfile>& profiles);
// The levels of every level file in `folder` (refused files throw LevelFileError).
GameObject* BuildLevels(Scene& scene, const std::filesystem::path& folder);
