#pragma once

#include <cstdint>
#include <string>

#include "hud/children_mask.h"
#include "platform/event.h"

// Shows its children while the player's count of one item compares to `value`
// as `mustBe` says; a missing profile counts as none of the item.
class ItemMask : public ChildrenMask {
 public:
  enum class ComparisonOperator : int32_t {
    Less = 0,
    Greater = 1,
    Equal = 2,
    EqualLess = 3,
    EqualGreater = 4,
  };

  std::string itemID;
  ComparisonOperator mustBe = ComparisonOperator::Equal;
  int32_t value = 0;

  ItemMask() = default;
  ItemMask(std::string itemID, ComparisonOperator mustBe, int32_t value)
      : itemID(std::move(itemID)), mustBe(mustBe), value(value) {}

  // Whether `count` passes `mustBe` against `value`.
  static bool Compare(int32_t count, ComparisonOperator mustBe, int32_t value);

  void Refresh();

  void Start() override;
  void OnEnable() override { Refresh(); }

 private:
  Event<>::Subscription subscription_;
};
