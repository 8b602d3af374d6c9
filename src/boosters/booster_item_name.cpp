#include "boosters/booster_item_name.h"

#include "platform/game_object.h"

namespace BoosterItemName {
void GiveToCounters(GameObject& /*object*/, const std::string& /*itemId*/) {}
}  // namespace BoosterItemName
