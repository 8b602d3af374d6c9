/*
 * Checks how a stored best score becomes stars, first through HowManyStars and then in the picture
 * on the level's button. Each case stores a score for level 2, shows the map again and reads the
 * button. A threshold has to be passed, not just met: 200 still gives one star and 201 gives two.
 */
#include "map/score_star_from_memory.h"

#include <gtest/gtest.h>

#include "map/level_button.h"
#include "map/map_fixture.h"
#include "profile/user_profile.h"
#include "support/map_input.h"

namespace {

// Stars earned by a best score against thresholds of 100, 200 and 300.
struct StarsCase {
  int score;
  int stars;
  const char* sprite;  // "" for none
};

class MapStars : public MapTest, public ::testing::WithParamInterface<StarsCase> {};

TEST_P(MapStars, ComeFromTheStoredBestScore) {
  const StarsCase& c = GetParam();
  Map(10, 5);
  profile().SetScore(2, c.score);
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(2), c.stars);
  // The map reads the score each time it shows.
  Reopen(5);
  LevelButton* button = MapButton(scene(), 2);
  ASSERT_TRUE(button);
  SpriteRenderer* stars = button->stars->srenderer.get();
  ASSERT_TRUE(stars);
  EXPECT_EQ(stars->enabled(), c.stars > 0) << "no picture drawn for no star";
  EXPECT_EQ(stars->sprite, c.sprite);
  // A level never scored has none.
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(3), 0);
  EXPECT_FALSE(MapButton(scene(), 3)->stars->srenderer->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    LevelMap, MapStars,
    ::testing::Values(StarsCase{100, 0, ""}, StarsCase{101, 1, "map_stars_1"},
                      StarsCase{200, 1, "map_stars_1"}, StarsCase{201, 2, "map_stars_2"},
                      StarsCase{300, 2, "map_stars_2"}, StarsCase{301, 3, "map_stars_3"},
                      StarsCase{5000, 3, "map_stars_3"}),
    [](const auto& info) { return "Score" + std::to_string(info.param.score); });

TEST_F(MapTest, AnUnknownLevelHasNoStars) {
  // The game has levels 1 to 3 only, so level 7 has a stored score but no thresholds to measure it
  // against, and 0 lies below the first level.
  Map(3, 3);
  profile().SetScore(7, 1000);
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(7), 0);
  EXPECT_EQ(ScoreStarFromMemory::HowManyStars(0), 0);
}

}  // namespace
