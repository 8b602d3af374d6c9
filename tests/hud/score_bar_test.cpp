/*
 * Checks how the score bar and the score counter catch up with the session's score, and the
 * sentences that describe a level's goal. Most tests set the score and call Advance with chosen
 * seconds, so the arithmetic does not depend on the frame rate; a few step the engine to cover its
 * own updates. The bar awards stars by what it shows and not by the session's score, and a
 * listener records each award with the shown value. The session's star count decides which star
 * comes next.
 */
#include "hud/score_bar.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/level_profile.h"
#include "hud/score_counter.h"
#include "hud/target_description_display.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/time.h"
#include "platform/ui_slider.h"
#include "platform/ui_text.h"
#include "session/session_assistant.h"
#include "support/engine_fixture.h"

namespace {

// A session on a level with stars at 100, 200 and 300 points, and a score bar
// and a score counter on their own objects.
class ScoreDisplay : public EngineTest {
 protected:
  ScoreDisplay() {
    // Set before the session and the bar are made. The third star's 300 also gives the bar its
    // full length and its speed, 300 / 10 = 30 points a second.
    LevelProfile::main = std::make_shared<LevelProfile>();
    LevelProfile::main->firstStarScore = 100;
    LevelProfile::main->secondStarScore = 200;
    LevelProfile::main->thirdStarScore = 300;
    session = Make("Session")->AddComponent<SessionAssistant>();
    stars_ = ScoreBar::onStarGet.Add([this](StarType star) {
      // Reads `bar`, so ShowBar must have assigned it before an award can come.
      awarded.push_back({star, static_cast<int>(bar->current)});
    });
  }
  // A bar shown with the session at `score`.
  void ShowBar(int score) {
    session->score = score;
    // Inactive until the slider and the bar are in place and both pointers are set, so no award
    // can arrive while `bar` is null.
    GameObject* object = Make("Bar", nullptr, false);
    object->AddComponent<RectTransform>();
    slider = object->AddComponent<UISlider>();
    bar = object->AddComponent<ScoreBar>();
    object->SetActive(true);
  }

  struct Award {
    StarType star;
    int shownAt;
  };
  SessionAssistant* session = nullptr;
  ScoreBar* bar = nullptr;
  UISlider* slider = nullptr;
  std::vector<Award> awarded;

 private:
  // Ends the listening when destroyed. As the last member it goes first, before the vector its
  // handler writes to.
  Event<StarType>::Subscription stars_;
};

struct FillCase {
  const char* what;
  float shown;
  int score;
  float seconds;
  float expected;
};

TEST_F(ScoreDisplay, BarFillsAtATenthOfTheThirdStarPerSecondRoundingUp) {
  // The shown value moves by 30 a second towards the score, is rounded up and stops at the score.
  // From 12.2, half a second adds 15 to give 27.2, shown as 28; 0.01 s adds 0.3, which still shows
  // as 1. Downwards it has the same speed: 80 becomes 50.
  const FillCase cases[] = {
      {"one second moves 30 of 300", 0, 250, 1, 30},
      {"a short frame still moves one whole point", 0, 250, 0.01f, 1},
      {"a long pause stops at the score", 0, 40, 10, 40},
      {"half a second from 12.2 rounds 27.2 up", 12.2f, 250, 0.5f, 28},
      {"a lower score pulls it back", 80, 20, 1, 50},
      {"no game time: the bar stays", 60, 250, 0, 60},
  };
  ShowBar(0);
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.what);
    session->score = c.score;
    // With all three stars given, no award gets in the way.
    session->stars = 3;  // star awards are another case
    bar->current = c.shown;
    bar->Advance(c.seconds);
    EXPECT_FLOAT_EQ(bar->current, c.expected);
    // The slider holds a share of the third star's score: 30 points are 30 / 300 = 0.1.
    EXPECT_FLOAT_EQ(slider->value(), c.expected / 300);
  }
}

TEST_F(ScoreDisplay, BarAwardsEachStarOnceTheFrameItsShownScoreReachesTheThreshold) {
  ShowBar(0);
  session->score = 350;
  // 350 points need about 350 frames, so 600 leave time to pass the last threshold and come to
  // rest.
  for (int frame = 0; frame < 600; ++frame) bar->Advance(1.f / 30);  // one point a frame
  ASSERT_EQ(awarded.size(), 3u);
  const int thresholds[] = {100, 200, 300};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(awarded[i].star, static_cast<StarType>(i));
    // The value shown at the award must be the threshold itself; the session's score was already
    // 350.
    EXPECT_EQ(awarded[i].shownAt, thresholds[i]);  // neither sooner nor later
  }
  EXPECT_EQ(session->stars, 3);
  EXPECT_FLOAT_EQ(bar->current, 350);
}

TEST_F(ScoreDisplay, BarLandingExactlyOnAThresholdAwardsThatStar) {
  ShowBar(0);
  // One star is already given, so the second is next.
  session->stars = 1;
  session->score = 200;
  bar->current = 190;
  // 190 + 30 would be 220, but the score stops the bar at 200, so reaching a threshold counts as
  // well as passing it.
  bar->Advance(1);
  ASSERT_EQ(awarded.size(), 1u);
  EXPECT_EQ(awarded[0].star, StarType::Second);
  EXPECT_EQ(session->stars, 2);
  // The bar still stands at 200; only the raised star count keeps the award from repeating.
  bar->Advance(1);
  EXPECT_EQ(awarded.size(), 1u);  // never twice
}

TEST_F(ScoreDisplay, BarShownOverAScorePastEveryThresholdAwardsAllInItsFirstFrame) {
  ShowBar(320);
  // From 0 at 30 points a second the bar would need ten seconds to reach 300. All three awards in
  // one frame therefore mean it does not climb there first.
  Step();
  ASSERT_EQ(awarded.size(), 3u);
  EXPECT_EQ(session->stars, 3);
}

TEST_F(ScoreDisplay, BarStandsStillWhileGameTimeIsStopped) {
  ShowBar(0);
  session->score = 300;
  Time::SetTimeScale(0);
  StepSeconds(2);
  EXPECT_FLOAT_EQ(bar->current, 0);
  EXPECT_TRUE(awarded.empty());
  // The second half shows that the bar was only held back by the stopped time and moves again once
  // time runs.
  Time::SetTimeScale(1);
  StepSeconds(2);
  EXPECT_GT(bar->current, 0);
}

TEST_F(ScoreDisplay, CounterClosesItsGapEachSecondAndLandsOnTheScore) {
  struct CounterCase {
    int shown;
    int score;
    float seconds;
    int expected;
  };
  // The counter gains its gap times the seconds: from 400 the gap is 600, a quarter second adds
  // 150 and gives 550. The third row has a gap of 1 and gains only 0.016, yet must land on 1000
  // and not stay at 999.
  const CounterCase cases[] = {
      {0, 1000, 0.5f, 500},
      {0, 1000, 1, 1000},
      {999, 1000, 0.016f, 1000},
      {400, 1000, 0.25f, 550},
  };
  auto* text = Make("Counter")->AddComponent<UIText>();
  auto* counter = text->gameObject()->AddComponent<ScoreCounter>();
  for (const CounterCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shown << " towards " << c.score);
    session->score = c.score;
    counter->current = c.shown;
    counter->Advance(c.seconds);
    EXPECT_EQ(counter->current, c.expected);
    EXPECT_EQ(text->text, std::to_string(c.expected));
  }
}

TEST(TargetDescription, GoalAndLimitSentencesOfEachKind) {
  struct DescriptionCase {
    FieldTarget target;
    Limitation limitation;
    const char* says;
  };
  const DescriptionCase cases[] = {
      {FieldTarget::None, Limitation::Moves,
       "You need to reach 3000 points. You have only 20 moves to accomplish this."},
      {FieldTarget::Jelly, Limitation::Time,
       "You need to destroy all jellies in this level. You have only 01:35 of time to "
       "accomplish this."},
      {FieldTarget::Block, Limitation::Moves,
       "You need to destroy all chocolate blocks in this level. You have only 20 moves to "
       "accomplish this."},
      {FieldTarget::Color, Limitation::Moves,
       "You need to destroy a certain number of chips of a certain color. You have only 20 "
       "moves to accomplish this."},
      {FieldTarget::SugarDrop, Limitation::Time,
       "You need to drop all arcon chips. You have only 01:35 of time to accomplish this."},
  };
  for (const DescriptionCase& c : cases) {
    // Moves and duration are both set in each case, so the sentence has to pick the one its
    // limitation names; 95 seconds read as 01:35. The points appear only where there is no other
    // goal.
    LevelProfile level;
    level.firstStarScore = 3000;
    level.moveCount = 20;
    level.duration = 95;
    level.target = c.target;
    level.limitation = c.limitation;
    EXPECT_EQ(TargetDescriptionDisplay::Describe(level), c.says);
  }
}

}  // namespace
