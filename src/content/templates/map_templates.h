#pragma once

#include <vector>

#include "board/content_assistant.h"
#include "map/level_map.h"

// The level map's pieces, one template per stretch of scenery and one for the
// road's end, and the level button that sits in their slots.
std::vector<ContentAssistantItem> MapTemplates();
// The road for `levelCount` levels: pieces of ten levels whose scenery changes
// every two pieces, then the end of the road.
std::vector<MapLocationEntry> MapLocations(int levelCount);
