#pragma once

#include <vector>

#include "session/session_assistant.h"

// The match shapes that leave a power-up behind, tried in ascending priority.
std::vector<SessionAssistant::Combinations> CombinationTable();
