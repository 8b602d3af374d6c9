/*
 * These tests fix the in-memory rules of UserProfile: how items and scores are read and written,
 * when a profile counts as empty, and the text it prints. Each test builds its own profile,
 * changes it through setters or public fields, and checks the result without a store.
 */
#include "profile/user_profile.h"

#include <gtest/gtest.h>

#include <locale>

#include "profile_test_fixtures.h"

TEST(UserProfileTest, ReadingAnItemNeverAddsItWritingAlwaysDoes) {
  UserProfile profile;
  EXPECT_EQ(profile["spoon"], 0);
  EXPECT_TRUE(profile.inventory.empty());

  profile.SetItem("seed", 120);
  // Zero and negative counts are stored as given, so spoon must appear in the map although reading
  // it would give 0 either way.
  profile.SetItem("spoon", 0);
  profile.SetItem("live", -2);
  profile.SetItem("seed", 7);
  EXPECT_EQ(profile["seed"], 7);
  EXPECT_EQ(profile["live"], -2);
  OrderedMap<std::string, int32_t> expected;
  expected["seed"] = 7;
  expected["spoon"] = 0;
  expected["live"] = -2;
  EXPECT_EQ(profile.inventory, expected);
}

TEST(UserProfileTest, BestScoreNeverGoesDown) {
  UserProfile profile;
  EXPECT_EQ(profile.GetScore(3), 0);
  EXPECT_TRUE(profile.score.empty());

  profile.SetScore(3, 900);
  profile.SetScore(3, 400);
  // A new score competes with 0, so -50 leaves 0, but level 1 still gains an entry and the size
  // becomes 2.
  profile.SetScore(1, -50);
  EXPECT_EQ(profile.GetScore(3), 900);
  EXPECT_EQ(profile.GetScore(1), 0);
  ASSERT_EQ(profile.score.size(), 2u);
  EXPECT_EQ(profile.score.begin()->first, 3);
}

TEST(UserProfileTest, IsEmptyUntilALevelIsOpenedOrAnItemOwned) {
  struct Case {
    const char* what;
    int32_t level;
    std::vector<std::pair<std::string, int32_t>> items;
    bool empty;
  };
  const Case cases[] = {
      {"fresh", 1, {}, true},
      {"items all spent", 1, {{"live", 0}, {"seed", -3}}, true},
      {"one item owned", 1, {{"live", 0}, {"spoon", 1}}, false},
      {"second level open", 2, {}, false},
      {"negative level", -4, {}, true},
  };
  for (const Case& c : cases) {
    UserProfile profile;
    profile.current_level = c.level;
    for (const auto& [name, count] : c.items) profile.SetItem(name, count);
    EXPECT_EQ(profile.IsEmpty(), c.empty) << c.what;
  }
}

TEST(UserProfileTest, ToStringDescribesTheProfileInTheCurrentLocale) {
  // The global locale shapes the text, so it is fixed here and restored below; a failing EXPECT
  // does not return early and skip that.
  std::locale previous = std::locale::global(std::locale::classic());
  UserProfile profile;
  profile.name = "Ann";
  profile.current_level = 12;
  profile.SetScore(1, 10);
  profile.SetScore(2, 20);
  profile.lastSave = DateTime::FromCivil(2024, 1, 2, 13, 4, 5, DateTimeKind::Utc);
  profile.next_live_time = DateTime::FromCivil(2024, 3, 4, 0, 30, 0, DateTimeKind::Local);
  EXPECT_EQ(profile.ToString(),
            "Name: Ann, Current level: 12, Score count: 2, Last save: 01/02/24 13:04:05, "
            "Next live time: 03/04/24");
  std::locale::global(previous);
}
