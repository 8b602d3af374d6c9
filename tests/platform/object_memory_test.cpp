#include "platform/object_memory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace {

TEST(BlockPool, GivesBackBlocksToRequestsOfTheirSize) {
  BlockPool pool;
  void* a = pool.Take(200);
  void* b = pool.Take(200);
  EXPECT_NE(a, b);
  const size_t spare = pool.spareBlocks(200);
  pool.Give(a, 200);
  EXPECT_EQ(pool.spareBlocks(200), spare + 1);
  // Any size of the same step reuses it; another step does not.
  void* other = pool.Take(200 + BlockPool::kStep);
  EXPECT_NE(other, a);
  EXPECT_EQ(pool.Take(200 - 1), a);
  EXPECT_EQ(pool.spareBlocks(200), spare);
  pool.Give(b, 200);
  pool.Give(a, 199);
  pool.Give(other, 200 + BlockPool::kStep);
}

TEST(BlockPool, LiveBlocksNeverShareMemory) {
  BlockPool pool;
  struct Live {
    unsigned char* at;
    size_t size;
  };
  std::vector<Live> live;
  // Sizes across several steps, more blocks than one carving holds, and a few
  // larger than the pool keeps, which come from the general heap.
  const std::vector<size_t> sizes = {
      1, 16, 17, 40, 200, 640, BlockPool::kLargest, BlockPool::kLargest + 1, 5000};
  for (int round = 0; round < 300; ++round)
    for (size_t size : sizes) {
      auto* at = static_cast<unsigned char*>(pool.Take(size));
      ASSERT_EQ(reinterpret_cast<std::uintptr_t>(at) % alignof(std::max_align_t), 0u);
      std::memset(at, static_cast<int>(live.size() & 0xff), size);
      live.push_back({at, size});
      // Give back every third block at once, so later ones reuse them.
      if (live.size() % 3 == 0) {
        pool.Give(live[live.size() - 2].at, live[live.size() - 2].size);
        live.erase(live.end() - 2);
      }
    }
  std::set<std::pair<std::uintptr_t, std::uintptr_t>> spans;
  for (size_t i = 0; i < live.size(); ++i) {
    auto begin = reinterpret_cast<std::uintptr_t>(live[i].at);
    spans.insert({begin, begin + live[i].size});
  }
  ASSERT_EQ(spans.size(), live.size());
  for (auto it = spans.begin(); std::next(it) != spans.end(); ++it)
    EXPECT_LE(it->second, std::next(it)->first) << "two live blocks overlap";
  // Nothing written into one block spilled into another.
  for (size_t i = 0; i < live.size(); ++i) {
    const unsigned char* at = live[i].at;
    const unsigned char first = at[0];
    for (size_t k = 1; k < live[i].size; ++k) ASSERT_EQ(at[k], first);
  }
  for (const Live& block : live) pool.Give(block.at, block.size);
}

}  // namespace
