#pragma once

#include <vector>

#include "board/content_assistant.h"

// The start-up boosters' objects, which the board builder creates for the equipped items.
std::vector<ContentAssistantItem> BoosterTemplates();
