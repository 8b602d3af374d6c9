#pragma once

#include <vector>

#include "board/content_assistant.h"

// The obstacles' templates: blocks, branches, weeds, the two jellies and
// the effects shown where they break.
std::vector<ContentAssistantItem> ObstacleTemplates();
