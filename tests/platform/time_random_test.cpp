/*
 * Checks the seeded random generator and the frame clocks. The generator tests use local
 * instances, while the clock tests run on the engine fixture and go through the static Time and
 * Random calls.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/random.h"
#include "platform/time.h"
#include "support/engine_fixture.h"

namespace {

TEST(RandomGenerator, SameSeedSameSequenceOtherSeedOther) {
  RandomGenerator a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    // One difference in 100 draws is enough, since two seeds may agree on single values by chance.
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomGenerator, IntegerRangeIsHalfOpenFloatRangeIsClosed) {
  RandomGenerator r(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
    float f = r.Range(0.25f, 0.5f);
    ASSERT_GE(f, 0.25f);
    ASSERT_LE(f, 0.5f);
  }
  // The five values are -2, -1, 0, 1 and 2.
  EXPECT_EQ(seen.size(), 5u);
  EXPECT_EQ(r.Range(4, 4), 4) << "an empty range gives its minimum";
  EXPECT_EQ(r.Range(5, 1), 5);
}

using Clocks = EngineTest;

TEST_F(Clocks, FrameTimeIsClampedAndScaled) {
  Time::SetMaximumDeltaTime(0.1f);
  Time::SetTimeScale(0.5f);
  // A step of 1 is cut to the maximum of 0.1, then scaled by 0.5 to 0.05; the real-time clock
  // still moves on by 1.
  engine().Step(1.0f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::time(), 0.05f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.0f);
  EXPECT_EQ(Time::frameCount(), 1);
}

TEST_F(Clocks, RandomFacadeFollowsTheEngineSeed) {
  Random::InitState(9);
  int first = Random::Range(0, 1 << 30);
  Random::InitState(9);
  EXPECT_EQ(Random::Range(0, 1 << 30), first);
}

}  // namespace
