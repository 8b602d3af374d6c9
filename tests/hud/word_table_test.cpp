/*
 * Checks the table that turns a word into a text of the game's state, and the labels that put such
 * words into a format. The fixture fixes the wall clock, then starts a jelly level whose numbers
 * differ from one another, so a word reading the wrong field shows. The table test changes the
 * live session or profile and asks for the value at once. The label tests cover how placeholders
 * are filled and when a label reads its words again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "board/util.h"
#include "boosters/booster_button.h"
#include "core/level_profile.h"
#include "hud/dina_label.h"
#include "platform/fake_clock.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui_text.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_test_fixtures.h"
#include "profile/user_profile.h"
#include "session/session_assistant.h"
#include "store/vexa_store_assistant.h"
#include "support/game_fixture.h"

namespace {

// A jelly level of 5 x 5 with jelly under two cells and one block, stars at
// 1200 / 2400 / 3600, played on a fake wall clock.
class WordTable : public GameTest {
 protected:
  void SetUp() override {
    // Noon on a fixed day, set before the game starts so that its timers begin from this time.
    clock_->SetNow(Clock::Instant(std::chrono::sys_days{std::chrono::year{2025} / 5 / 1}) +
                   std::chrono::hours(12));
    LevelProfile level = Level({"? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?", "? ? ? ? ?"});
    level.level = 1;
    level.target = FieldTarget::Jelly;
    level.SetJelly(0, 0, 1);
    // Two layers in one cell, so a count of layers would give 3 where a count of cells gives 2.
    level.SetJelly(1, 0, 2);
    level.SetBlock(4, 4, 1);
    level.firstStarScore = 1200;
    level.secondStarScore = 2400;
    level.thirdStarScore = 3600;
    level.targetSugarDropsCount = 6;
    Game({level});
    ASSERT_TRUE(Start(1));
  }

  // Declared before the member that installs it: members are built in this order and destroyed in
  // reverse.
  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
  ScopedClock installed_{clock_};
};

struct WordCase {
  const char* word;
  std::function<void(SessionAssistant&, UserProfile&)> set;
  const char* shows;
};

TEST_F(WordTable, EveryWordReadsItsGameValue) {
  const auto none = [](SessionAssistant&, UserProfile&) {};
  // The rows share one session and profile, and what a row sets stays set. Rows that expect an
  // untouched value must therefore come before the row that changes it, as with the empty booster
  // name ahead of "Hand". Times drop their fraction: 95.7 seconds read 01:35 and 9.9 read 00:09. A
  // negative colour count reads as 0.
  const WordCase cases[] = {
      {"CurrentLevel", none, "1"},
      {"CurrentScore", [](SessionAssistant& s, UserProfile&) { s.score = 1234; }, "1234"},
      {"FirstStarScore", none, "1200"},
      {"SecondStarScore", none, "2400"},
      {"ThirdStarScore", none, "3600"},
      {"BestScore", [](SessionAssistant&, UserProfile& p) { p.SetScore(1, 2500); }, "2500"},
      {"BlockCount", none, "1"},
      {"BlockCountTotal", [](SessionAssistant& s, UserProfile&) { s.blockCountTotal = 4; }, "4"},
      // Two cells of jelly, one of them two layers deep: a jelly object per cell.
      {"JellyCount", none, "2"},
      {"JellyCountTotal", none, "2"},
      {"SugarCount", [](SessionAssistant& s, UserProfile&) { s.targetSugarDropsCount = 2; }, "2"},
      {"SugarCountTotal", none, "6"},
      {"CurrentMoves", [](SessionAssistant& s, UserProfile&) { s.movesCount = 17; }, "17"},
      {"CurrentTime", [](SessionAssistant& s, UserProfile&) { s.timeLeft = 95.7f; }, "01:35"},
      {"CurrentTime", [](SessionAssistant& s, UserProfile&) { s.timeLeft = 9.9f; }, "00:09"},
      {"WaitingStatus", [](SessionAssistant&, UserProfile&) { Util::waitingStatus = "Wait"; },
       "Wait"},
      {"TargetModeName", none, "Jelly Crush"},
      {"BoosterSelectedName", none, ""},
      {"BoosterSelectedPackDescription", none, ""},
      // Starting the level took one of the five.
      {"LivesCount", none, "4"},
      {"ColorCollections",
       [](SessionAssistant& s, UserProfile&) { s.countOfEachTargetCount = {3, -1, 0, 7, 0, 2}; },
       "3,0,0,7,0,2"},
      {"NextLiveTimer",
       [](SessionAssistant&, UserProfile& p) {
         // 12 minutes and 5.5 seconds ahead show as 12:05, with the half second dropped.
         p.next_live_time =
             DateTime::Now() + std::chrono::minutes(12) + std::chrono::milliseconds(5500);
       },
       "12:05"},
      {"NextLiveTimer", [](SessionAssistant&, UserProfile& p) { p.next_live_time = DateTime(); },
       "00:00"},
      {"NextLiveTimer",
       [](SessionAssistant&, UserProfile& p) {
         // A time already past reads as zero and not as a negative countdown, the same as a time
         // that was never set.
         p.next_live_time = DateTime::Now() - std::chrono::minutes(3);
       },
       "00:00"},
      {"NoSuchWord", none, ""},
      // The store's words, once a booster was looked for and a win paid.
      {"BoosterSelectedName",
       [](SessionAssistant&, UserProfile&) { BoosterButton::boosterSelectedId = "hand"; }, "Hand"},
      {"SeedsCredited", none, ""},
      {"SeedsCredited",
       [](SessionAssistant&, UserProfile&) { VexaStoreAssistant::main->lastWinReward = 20; },
       "+20 seeds"},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.word);
    // No frame is stepped between setting and reading, so the game cannot change the value
    // meanwhile.
    c.set(*session(), profile());
    EXPECT_EQ(DinaLabel::Value(c.word), c.shows);
  }
  // The rows above name 22 different known words, with NoSuchWord left out. A word added to the
  // table needs a row there and a new number here.
  EXPECT_EQ(DinaLabel::words.size(), 22u);
}

TEST_F(WordTable, LabelFillsItsFormatInPlaceholderOrder) {
  struct LabelCase {
    const char* text;
    std::vector<std::string> keys;
    const char* shows;
  };
  session()->score = 40;
  // A number in braces picks the key at that index and may appear in any order. An unknown key or
  // an index without a key leaves nothing in its place, while {x} is no index and stays as
  // written.
  const LabelCase cases[] = {
      {"{0}/{1}", {"JellyCount", "JellyCountTotal"}, "2/2"},
      {"Jelly {1} of {0}", {"JellyCountTotal", "JellyCount"}, "Jelly 2 of 2"},
      {"Score {0}!", {"CurrenScore"}, "Score !"},  // misspelled: an empty value
      {"{0} {2}", {"CurrentScore"}, "40 "},        // no key for {2}
      {"{x} {0}", {"CurrentScore"}, "{x} 40"},
  };
  for (const LabelCase& c : cases) {
    SCOPED_TRACE(c.text);
    GameObject* object = Make("Label");
    object->AddComponent<UIText>();
    auto* label = object->AddComponent<DinaLabel>(c.text, c.keys);
    // Read without a Step: the label fills its text when it is added, so the UIText has to be
    // there first.
    EXPECT_EQ(label->label->text, c.shows);
  }
}

TEST_F(WordTable, PeriodicLabelCountsOnRealTimeWhileTheGameIsPaused) {
  session()->timeLeft = 30;
  GameObject* object = Make("Timer");
  object->AddComponent<UIText>();
  // The last argument is the delay in seconds between refreshes; the label made below has none.
  auto* label =
      object->AddComponent<DinaLabel>("{0}", std::vector<std::string>{"CurrentTime"}, 0.5f);
  auto* once = Make("Once")->AddComponent<UIText>();
  once->gameObject()->AddComponent<DinaLabel>("{0}", std::vector<std::string>{"CurrentTime"});
  ASSERT_TRUE(Click("PauseButton"));
  ASSERT_TRUE(StepUntilPage("Pause"));
  // The test means something only if game time really stands still here.
  ASSERT_EQ(Time::timeScale(), 0.f);
  session()->timeLeft = 20;
  // Just over the half second, so a refresh falls due in real time while game time adds nothing.
  StepSeconds(0.6f);
  EXPECT_EQ(label->label->text, "00:20");
  EXPECT_EQ(once->text, "00:30");  // without a delay it refreshes only when enabled
  // Switching the object off and on enables the label again, which makes it read the new 20
  // seconds.
  once->gameObject()->SetActive(false);
  once->gameObject()->SetActive(true);
  EXPECT_EQ(once->text, "00:20");
}

}  // namespace
