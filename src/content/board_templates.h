#pragma once

#include <vector>

#include "board/content_assistant.h"

// The templates of the board: slots, chips, stones, sugar drops, markers,
// walls, score bubbles and their effects.
std::vector<ContentAssistantItem> BoardTemplates();
