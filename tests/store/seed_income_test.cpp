/*
 * Checks where a player's seeds come from: the balance given at the first start, and the reward
 * for stars not earned before. FirstStart and Reward build only the managers they need on a store
 * held in memory, while WinPage plays a whole game through its pages, wins twice and compares the
 * profile, the saved copy and the text on screen. The store must be installed, and the "FirstPass"
 * mark set, before the first Step starts the profile manager.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/tables/store_table.h"
#include "core/level_profile.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "platform/scene.h"
#include "platform/ui_text.h"
#include "profile/profile_assistant.h"
#include "session/session_assistant.h"
#include "store/vexa_store_assistant.h"
#include "support/engine_fixture.h"
#include "support/game_fixture.h"

namespace {

// The profile manager alone, on a store that has seen `firstPass` or not.
class FirstStart : public EngineTest {
 public:
  int SeedsAfterStart(bool firstPass) {
    auto store = std::make_shared<MemoryKeyValueStore>();
    KeyValueStore::Install(store);
    if (firstPass) KeyValueStore::Current().SetInt("FirstPass", 1);
    auto* profiles = Make("ProfileAssistant")->AddComponent<ProfileAssistant>();
    // The starting balance is configured before the frames below run, so start-up finds it in
    // place.
    StoreTable::ConfigureFirstStart(*profiles);
    Step(3);
    return (*profiles->local_profile)["seed"];
  }
};

TEST_F(FirstStart, ANewPlayerGetsTheStartingBalance) {
  EXPECT_EQ(SeedsAfterStart(false), StoreTable::kStartingSeeds);
}

TEST_F(FirstStart, AReturningPlayerGetsNone) {
  EXPECT_EQ(SeedsAfterStart(true), 0);
}

// A win on a level with stars at 100, 200 and 300 points, after an earlier best.
struct RewardCase {
  int bestBefore;
  int score;
  // Counts the star scores above bestBefore and up to score, which is what RewardWin should pay
  // for.
  int newStars;
};

// GoogleTest finds this by its name and parameter types and prints it for a failing case in place
// of raw bytes.
void PrintTo(const RewardCase& c, std::ostream* os) {
  *os << c.score << " after a best of " << c.bestBefore;
}

class Reward : public EngineTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(Reward, PaysForTheStarsEarnedForTheFirstTime) {
  const RewardCase& c = GetParam();
  auto storage = std::make_shared<MemoryKeyValueStore>();
  KeyValueStore::Install(storage);
  // Marks the player as returning, so no starting balance is added and the seeds below are the
  // reward alone.
  KeyValueStore::Current().SetInt("FirstPass", 1);
  auto* profiles = Make("ProfileAssistant")->AddComponent<ProfileAssistant>();
  auto* store = Make("VexaStoreAssistant")->AddComponent<VexaStoreAssistant>();
  StoreTable::ConfigureStore(*store);
  Step();
  LevelProfile level;
  level.firstStarScore = 100;
  level.secondStarScore = 200;
  level.thirdStarScore = 300;
  const int paid = store->RewardWin(level, c.bestBefore, c.score);
  EXPECT_EQ(paid, c.newStars * StoreTable::kSeedsPerNewStar);
  EXPECT_EQ((*profiles->local_profile)["seed"], paid);
  EXPECT_EQ(store->lastWinReward, paid);
}

// After a best of 150, a score of 250 passes only the 200 mark, so one star is new. A score of 150
// after 250 earns nothing, and neither does 400 after 350, where all three stars were already
// held.
INSTANTIATE_TEST_SUITE_P(Seeds, Reward,
                         ::testing::Values(RewardCase{0, 50, 0}, RewardCase{0, 150, 1},
                                           RewardCase{0, 350, 3}, RewardCase{150, 250, 1},
                                           RewardCase{250, 150, 0}, RewardCase{350, 400, 0}));

class WinPage : public GameTest {};

TEST_F(WinPage, ShowsTheSeedsCreditedAndAReplayEarnsNoneAgain) {
  Game({Level(FedBoard(5, 5))});
  ASSERT_TRUE(Start(1));
  // Setting the score directly brings the win about without playing any moves.
  session()->score = 300;
  ASSERT_TRUE(StepUntilPage("YouWin"));
  const int paid = 3 * StoreTable::kSeedsPerNewStar;
  EXPECT_EQ(profile()["seed"], paid);
  EXPECT_EQ(Saved()["seed"], paid) << "kept with the win";
  bool shown = false;
  for (UIText* text : scene().FindObjectsOfType<UIText>())
    shown = shown || text->text == "+" + std::to_string(paid) + " seeds";
  EXPECT_TRUE(shown);
  ASSERT_TRUE(Click("WinReplayButton"));
  ASSERT_TRUE(StepUntilPage("LevelSelectedPopup"));
  ASSERT_TRUE(Click("StartButton"));
  ASSERT_TRUE(StepUntilPage("Field", 30));
  ASSERT_TRUE(Settle());
  session()->score = 300;
  ASSERT_TRUE(StepUntilPage("YouWin"));
  EXPECT_EQ(profile()["seed"], paid) << "the stars were earned before";
  // The second win overwrites the last reward with 0 rather than leaving the first amount there.
  EXPECT_EQ(VexaStoreAssistant::main->lastWinReward, 0);
}

}  // namespace
