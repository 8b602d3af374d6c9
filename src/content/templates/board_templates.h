#pragma once

#include <string>
#include <vector>

#include "board/content_assistant.h"

class Chip;

// The templates of the board: slots, chips, stones, sugar drops, markers,
// walls, score bubbles and their effects.
std::vector<ContentAssistantItem> BoardTemplates();

// Puts on `object` a Chip of colour `id` and power `powerId` showing `sprite` (none when
// empty), with the clips every chip plays.
Chip* AddChip(GameObject& object, const std::string& sprite, int id, int powerId);
