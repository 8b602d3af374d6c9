#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

class SpriteRenderer;

// Shows the picture for `level` layers left: `sprites[level - 1]`, when there is one.
void ShowLayer(SpriteRenderer* sr, const std::vector<std::string>& sprites, int level);
// Puts the effect template `name` at `position`; an obstacle without an effect shows none.
void ShowCrushEffect(const std::string& name, Vector3 position);
