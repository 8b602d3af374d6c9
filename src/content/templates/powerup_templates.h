#pragma once

#include <vector>

#include "board/content_assistant.h"

// The power-ups: bombs, cross bombs and colour bombs in the six colours, the
// rainbow heart and the ladybird.
std::vector<ContentAssistantItem> PowerupTemplates();
