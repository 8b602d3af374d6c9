#pragma once

#include <string>

#include "platform/math.h"

class CPanel;
class GameObject;
class PageBuilder;

// The boosters' parts of the pages.

// A picture that takes no press: the press goes to the button beneath.
GameObject* Picture(PageBuilder& b, GameObject* parent, const std::string& sprite, Vector2 at,
                    Vector2 size);
// A round badge with the player's count of `item` (the counter follows `item`; a button
// that owns the badge may give it its own item instead).
GameObject* CountBadge(PageBuilder& b, GameObject* parent, const std::string& item, Vector2 at);
// The booster bar under the board, on a panel of its own so the booster pages hide it.
CPanel* BuildBoosterBar(PageBuilder& b);
// The panel of a booster's own page: its icon, what to do, and "Cancel", which goes back to
// the board and spends nothing. The booster's component goes on the returned object.
GameObject* BoosterPagePanel(PageBuilder& b, CPanel*& panel, const std::string& name,
                             const std::string& item, const std::string& hint);
// The start-up booster toggles of a level's popup, centred `at` on `card`.
void BuildStartUpBoosterToggles(PageBuilder& b, GameObject* card, Vector2 at);
