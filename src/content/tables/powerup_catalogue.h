#pragma once

#include <vector>

#include "session/session_assistant.h"

// The five power-up kinds of the game, with the numbers level files use for them.
std::vector<SessionAssistant::PowerUps> PowerupCatalogue();
