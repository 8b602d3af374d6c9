#pragma once

#include <vector>

#include "board/content_assistant.h"

// The combination effects, the lightning bolt and the sparks of the blasts.
std::vector<ContentAssistantItem> EffectTemplates();
