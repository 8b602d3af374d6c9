#pragma once

#include <string>

class GameObject;

namespace BoosterItemName {
// Gives the item counters and item masks below `object` the item `itemId` to follow.
void GiveToCounters(GameObject& object, const std::string& itemId);
}  // namespace BoosterItemName
