#pragma once

#include <functional>
#include <string>

class GameObject;
class UIButton;

// What every booster button does when it is made: announces "BoosterInitialize" on its
// object, gives the item counters and item masks below it the booster's item, and hands
// its clicks to `onClick`. Returns the button of the object, or nullptr.
UIButton* SetUpBoosterButton(GameObject& object, const std::string& itemId,
                             std::function<void()> onClick);
