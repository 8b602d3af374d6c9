/*
 * Checks that a refresh reaches just the listeners whose subscription is still held: two refreshes
 * with one subscription dropped in between give 2 and 1 calls.
 */
#include "hud/item_counter.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ItemCounterRefresh, RefreshAllReachesEveryListenerStillRegistered) {
  int counters = 0;
  int masks = 0;
  auto counter = ItemCounter::refresh.Add([&] { ++counters; });
  std::optional<Event<>::Subscription> mask = ItemCounter::refresh.Add([&] { ++masks; });
  ItemCounter::RefreshAll();
  mask.reset();  // a mask that left the screen
  ItemCounter::RefreshAll();
  EXPECT_EQ(counters, 2);
  EXPECT_EQ(masks, 1);
}

}  // namespace
