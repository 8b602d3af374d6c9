#pragma once

#include <string>
#include <vector>

#include "sim/level_summary.h"

// The difficulty curve as an SVG picture: per level a bar of its stars
// distribution behind, the win rate as a point with its 95 % interval, and
// the points joined level to level.
std::string DifficultyChart(const std::vector<LevelSummary>& levels, const std::string& title);
