#include <gtest/gtest.h>

#include <vector>

#include "platform/render_registry.h"

namespace {

struct Item {};

// A reader that noted removals() finds exactly the tickets removed after it
// looked, in the order they went, however the gaps were closed meanwhile;
// once the list no longer keeps them all, it is told so rather than given part.
TEST(ComponentListTest, TellsAReaderWhichItemsLeftSinceItLooked) {
  ComponentList<Item> list;
  std::vector<Item> items(5000);
  std::vector<uint64_t> tickets;
  for (Item& item : items) tickets.push_back(list.Add(&item));
  EXPECT_EQ(list.nextTicket(), tickets.back() + 1);
  std::vector<uint64_t> gone;
  const uint64_t start = list.removals();
  ASSERT_TRUE(list.RemovedSince(start, gone));
  EXPECT_TRUE(gone.empty());

  std::vector<uint64_t> removed;
  for (size_t i = 3; i < 300; i += 7) {
    list.Remove(&items[i], tickets[i]);
    removed.push_back(tickets[i]);
  }
  list.Remove(&items[3], tickets[3]);  // twice: the second removes nothing
  list.Remove(&items[5], tickets[4]);  // another's ticket: nothing
  const uint64_t middle = list.removals();
  EXPECT_EQ(list.items().size(), items.size() - removed.size()) << "gaps closed on reading";
  EXPECT_EQ(list.tickets().size(), list.items().size());
  list.Remove(&items[400], tickets[400]);
  ASSERT_TRUE(list.RemovedSince(start, gone));
  removed.push_back(tickets[400]);
  EXPECT_EQ(gone, removed);
  ASSERT_TRUE(list.RemovedSince(middle, gone));
  EXPECT_EQ(gone, std::vector<uint64_t>{tickets[400]});

  for (size_t i = 1000; i < items.size(); ++i) list.Remove(&items[i], tickets[i]);
  EXPECT_FALSE(list.RemovedSince(start, gone)) << "removals nobody read are not all kept";
  const uint64_t now = list.removals();
  list.Remove(&items[500], tickets[500]);
  ASSERT_TRUE(list.RemovedSince(now, gone));
  EXPECT_EQ(gone, std::vector<uint64_t>{tickets[500]});
}

}  // namespace
