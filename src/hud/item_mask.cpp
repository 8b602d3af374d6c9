/*
 * Compares the player's count of an item with a fixed value and shows or hides the children by the
 * answer, when enabled and on each inventory refresh.
 */
#include "hud/item_mask.h"

#include "hud/item_counter.h"

bool ItemMask::Compare(int32_t count, ComparisonOperator mustBe, int32_t value) {
  switch (mustBe) {
    case ComparisonOperator::Less:
      return count < value;
    case ComparisonOperator::Greater:
      return count > value;
    case ComparisonOperator::Equal:
      return count == value;
    case ComparisonOperator::EqualLess:
      return count <= value;
    case ComparisonOperator::EqualGreater:
      return count >= value;
  }
  // Reached only by a value outside the enum, which hides the children.
  return false;
}

void ItemMask::Refresh() {
  SetVisible(Compare(ItemCounter::Count(itemID), mustBe, value));
}

void ItemMask::Start() {
  Refresh();
  subscription_ = ItemCounter::refresh.Add([this] { Refresh(); });
}
