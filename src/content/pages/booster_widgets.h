#pragma once

#include <string>

#include "platform/math.h"
#include "screens/screen_orientation_mask.h"

class CPanel;
class GameObject;
class PageBuilder;

// The boosters' parts of the pages.

// A round badge with the player's count of `item`, or a plus when there is none (a press
// then leads to the store). A booster button that owns the badge gives it its own item.
GameObject* CountBadge(PageBuilder& b, GameObject* parent, const std::string& item, Vector2 at);
// The booster bar under the board, on a panel of its own so the booster pages hide it.
CPanel* BuildBoosterBar(PageBuilder& b);
// The panel of a booster's own page: its icon, what to do, and "Cancel", which goes back to
// the board and spends nothing. The booster's component goes on the returned object.
GameObject* BoosterPagePanel(PageBuilder& b, CPanel*& panel, const std::string& name,
                             const std::string& item, const std::string& hint);
// The start-up booster toggles of a level's popup, centred `at` on `card`.
void BuildStartUpBoosterToggles(PageBuilder& b, GameObject* card, Vector2 at);
// An object under `parent` whose content shows only on screens of `shape`.
GameObject* ShapeMask(PageBuilder& b, GameObject* parent,
                      ScreenOrientationMask::ScreenOrientation shape);
// The picture the store shows for `item`.
const std::string& ItemIcon(const std::string& item);
