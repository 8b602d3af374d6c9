/*
 * Checks the statistics behind a level summary: confidence intervals, quantiles, and the grouping
 * of play records into one summary per level.
 */
#include "sim/level_summary.h"

#include <gtest/gtest.h>

TEST(LevelSummary, WilsonIntervalMatchesKnownValues) {
  auto [low, high] = WilsonInterval(5, 10);
  // Five wins in ten give bounds that are symmetric about 0.5. With no wins or only wins, one
  // bound must be exactly 0 or 1.
  EXPECT_NEAR(low, 0.2366, 1e-4);
  EXPECT_NEAR(high, 0.7634, 1e-4);
  std::tie(low, high) = WilsonInterval(0, 20);
  EXPECT_DOUBLE_EQ(low, 0);
  EXPECT_NEAR(high, 0.1611, 1e-4);
  std::tie(low, high) = WilsonInterval(20, 20);
  EXPECT_NEAR(low, 0.8389, 1e-4);
  EXPECT_DOUBLE_EQ(high, 1);
}

TEST(LevelSummary, QuantilesInterpolateBetweenRanks) {
  EXPECT_DOUBLE_EQ(Quantile({4, 1, 3, 2}, 0.5), 2.5);
  // In sorted order the rank is 0.25 * 3 = 0.75, so the result lies three quarters of the way from
  // 1 to 2.
  EXPECT_DOUBLE_EQ(Quantile({4, 1, 3, 2}, 0.25), 1.75);
  EXPECT_DOUBLE_EQ(Quantile({7}, 0.9), 7);
  EXPECT_DOUBLE_EQ(Quantile({}, 0.5), 0);
}

TEST(LevelSummary, CountsPerLevel) {
  auto play = [](int level, const char* result, int stars, int used, int shuffles) {
    PlayRecord r;
    r.level = level;
    r.result = result;
    r.stars = stars;
    r.used = used;
    r.shuffles = shuffles;
    r.limitKind = "moves";
    r.frames = 100;
    r.score = used * 10;
    return r;
  };
  const std::vector<LevelSummary> s =
      Summarize({play(2, "win", 3, 10, 0), play(1, "lose", 0, 20, 1), play(2, "lose", 0, 20, 0),
                 play(2, "stuck", 0, 5, 2), play(1, "win", 1, 18, 0)});
  // Records arrive in mixed order, but summaries come sorted by level.
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].level, 1);
  EXPECT_EQ(s[1].plays, 3);
  EXPECT_EQ(s[1].wins, 1);
  EXPECT_EQ(s[1].stuck, 1);
  EXPECT_EQ(s[1].stars, (std::array<int, 4>{2, 0, 0, 1}));
  // The median of 10 and 20; counting the stuck play's 5 would give 10.
  EXPECT_DOUBLE_EQ(s[1].usedMedian, 15) << "a stuck play used no limit that counts";
  EXPECT_EQ(s[0].shufflePlays, 1);
  EXPECT_DOUBLE_EQ(s[0].winRate, 0.5);
}
