#pragma once

#include <vector>

#include "core/level_profile.h"

class Scene;

// Puts the levels into the scene as "Levels" with one `Level` child per
// profile, in order, so that level n is the n-th child and registers as n.
void BuildLevels(Scene& scene, const std::vector<LevelProfile>& levels);
