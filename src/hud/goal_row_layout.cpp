/*
 * Collects the active children that have a RectTransform, in child order, and writes their
 * positions as a grid centred on zero.
 */
#include "hud/goal_row_layout.h"

#include <algorithm>
#include <vector>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/transform.h"

void GoalRowLayout::Arrange() {
  std::vector<RectTransform*> shown;
  Transform& own = transform();
  for (int i = 0; i < own.childCount(); ++i) {
    GameObject* child = own.GetChild(i)->gameObject();
    if (auto* rect = child->GetComponent<RectTransform>(); rect && child->activeSelf())
      shown.push_back(rect);
  }
  const int count = static_cast<int>(shown.size());
  // At least 1 even with nothing shown, since the row count divides by it.
  const int columns = std::max(1, std::min(perRow, count));
  // Rounds up: 7 children at 6 a row give (7 + 5) / 6 = 2 rows.
  const int rows = (count + columns - 1) / columns;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // The last row may be short; it is centred on its own.
    const int inRow = std::min(columns, count - row * columns);
    const float x =
        (static_cast<float>(i % columns) - static_cast<float>(inRow - 1) / 2) * spacing.x;
    // The first row gets the largest y: two rows spaced 120 apart sit at 60 and -60.
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * spacing.y;
    shown[static_cast<std::size_t>(i)]->anchoredPosition = {x, y};
  }
}
