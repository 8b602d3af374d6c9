/*
 * Checks when a score level ends and that its stars agree between the session, the HUD and the win
 * page. One test sets the score by hand, first between the second and third star and then on the
 * third. The other plays the level through and uses a page listener to catch the score and the
 * moves left when the goal is announced.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud/score_star.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui_image.h"
#include "screens/ui_assistant.h"
#include "session/session_assistant.h"
#include "support/game_fixture.h"

namespace {

// A score level of 20 moves with stars at 200, 400 and 800 points, on the HUD of the game.
class ScoreLevel : public GameTest {
 protected:
  void SetUp() override {
    Game({FedLevel(6, 20, {200, 400, 800})});
    ASSERT_TRUE(Start(1));
  }
  bool Lit(const std::string& star) {
    GameObject* object = scene().Find(star);
    // A star counts as lit when its image is enabled; one that is not found counts as unlit.
    return object && object->GetComponent<UIImage>()->enabled();
  }
  int PageStarsLit() {
    int lit = 0;
    for (const ScoreStar* star : scene().FindObjectsOfType<ScoreStar>()) lit += star->filled;
    return lit;
  }
};

TEST_F(ScoreLevel, AimingAtTheThirdStarItPlaysOnPastTheSecond) {
  session()->score = 500;
  // Time for the bar to catch up: at a tenth of 800 a second, 500 points take 6.25 seconds.
  StepSeconds(8);
  EXPECT_EQ(Page(), "Field");
  EXPECT_TRUE(session()->isPlaying);
  EXPECT_EQ(session()->stars, 2);
  EXPECT_TRUE(Lit("FirstStar"));
  EXPECT_TRUE(Lit("SecondStar"));
  EXPECT_FALSE(Lit("ThirdStar"));
  session()->score = 800;
  EXPECT_TRUE(StepUntilPage("TargetIsReached", 3));
  ASSERT_TRUE(StepUntilPage("YouWin"));
  EXPECT_EQ(session()->stars, 3);
}

TEST_F(ScoreLevel, PlayedToItsEndItWinsOnTheThirdStarWithTheStarsTheBarGave) {
  // Stays -1 if the goal page never shows, and then the checks below fail.
  int scoreAtGoal = -1;
  int movesAtGoal = -1;
  auto goal = UIAssistant::onShowPage.Add([&](const std::string& page) {
    if (page != "TargetIsReached") return;
    // Taken at the moment the page shows, since play goes on until the win page.
    scoreAtGoal = session()->score;
    movesAtGoal = session()->movesCount;
  });
  ASSERT_TRUE(PlayUntilPage("YouWin", 20));
  EXPECT_GE(scoreAtGoal, 800);
  EXPECT_GT(movesAtGoal, 0) << "the third star ended it, not the last move";
  StepSeconds(1.5f);  // the page's stars look twice a second
  EXPECT_EQ(session()->stars, 3);
  EXPECT_EQ(PageStarsLit(), session()->stars);
}

}  // namespace
