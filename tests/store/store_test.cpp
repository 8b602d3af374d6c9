/*
 * Checks buying with seeds, both by calling the store assistant directly and by clicking offers on
 * the store page. The Store fixture starts a game at the level list, counts the "Buy" sounds, and
 * offers short ways to set the balance, open the store and find an offer by its item. Prices and
 * amounts are read from StoreTable, so most expectations follow the table when it changes.
 */
#include <gtest/gtest.h>

#include <string>

#include "audio/audio_assistant.h"
#include "content/tables/store_table.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/ui_button.h"
#include "platform/ui_text.h"
#include "profile/item_refresh.h"
#include "profile/profile_assistant.h"
#include "profile/user_profile.h"
#include "store/vexa_store_assistant.h"
#include "store/vexa_store_purchaser.h"
#include "support/game_fixture.h"

namespace {

// The game at its level list, with the store one click away.
class Store : public GameTest {
 public:
  void SetUp() override {
    GameTest::SetUp();
    Game({Level(FedBoard(5, 5))});
    // The comparison adds 1 for the "Buy" sound and 0 for others. The callback captures this
    // fixture, and its subscription is kept in a member beside the counter.
    shots_ = AudioAssistant::onShot.Add([this](const std::string& s) { buys += s == "Buy"; });
  }
  void Seeds(int n) {
    profile().SetItem("seed", n);
    // Offers decide whether to show their button when they are refreshed, so a balance set behind
    // their back has to be announced.
    ItemRefresh::RefreshAll();
  }
  int Seeds() const { return profile()["seed"]; }
  ::testing::AssertionResult OpenStore() {
    // Returns the failed click itself, so its explanation reaches the test's output.
    if (auto clicked = Click("StoreButton"); !clicked) return clicked;
    return StepUntilPage("Store", 5);
  }
  VexaStorePurchaser* OfferOf(const std::string& item) {
    for (VexaStorePurchaser* offer : scene().FindObjectsOfType<VexaStorePurchaser>())
      if (offer->goodId == item) return offer;
    return nullptr;
  }
  // Also false when the scene has no such offer, so a false result alone does not prove that a
  // button was hidden.
  bool BuyShows(const std::string& item) {
    VexaStorePurchaser* offer = OfferOf(item);
    return offer && offer->purchaseButton->gameObject()->activeInHierarchy();
  }
  // The item must have a row in the table, as the result is used without a check.
  static int Price(const std::string& item) { return StoreTable::Row(item)->seedsCount; }
  static int Amount(const std::string& item) { return StoreTable::Row(item)->goodCount; }

  int buys = 0;

 private:
  Event<const std::string&>::Subscription shots_;
};

TEST_F(Store, BuyingExactlyTheBalanceLeavesNothingAndBuyingAgainOpensTheStore) {
  const int lives = profile()["live"];
  Seeds(100);
  // The purchases below spell out 100 and 5, so a change of price in the table stops the test
  // here.
  ASSERT_EQ(Price("live"), 100);
  VexaStoreAssistant::main->Purchase(100, "live", 5);
  EXPECT_EQ(Seeds(), 0);
  EXPECT_EQ(profile()["live"], lives + 5);
  EXPECT_EQ(buys, 1);
  EXPECT_EQ(Page(), "LevelList");
  VexaStoreAssistant::main->Purchase(100, "live", 5);
  ASSERT_TRUE(StepUntilPage("Store", 5)) << "without the seeds, the store opens";
  EXPECT_EQ(Seeds(), 0);
  EXPECT_EQ(profile()["live"], lives + 5);
  EXPECT_EQ(buys, 1);
}

TEST_F(Store, BuyingAnItemNeverOwnedCreatesItsEntry) {
  Seeds(1000);
  // Find tells a missing entry from one that holds zero, which reading the count by name does not.
  ASSERT_EQ(profile().inventory.Find("spoon"), nullptr);
  ASSERT_TRUE(OpenStore());
  ASSERT_TRUE(Click("Buy_spoon"));
  ASSERT_NE(profile().inventory.Find("spoon"), nullptr);
  EXPECT_EQ(profile()["spoon"], Amount("spoon"));
  EXPECT_EQ(Seeds(), 1000 - Price("spoon"));
}

TEST_F(Store, AnUnaffordableOfferHidesItsButtonUntilTheInventoryChanges) {
  // One seed short is the closest balance that must still hide the button.
  Seeds(Price("spoon") - 1);
  ASSERT_TRUE(OpenStore());
  EXPECT_FALSE(BuyShows("spoon"));
  EXPECT_TRUE(BuyShows("shaker")) << "a cheaper one stays";
  EXPECT_EQ(OfferOf("spoon")->price->text, std::to_string(Price("spoon")));
  Seeds(Price("spoon"));
  EXPECT_TRUE(BuyShows("spoon"));
  ASSERT_TRUE(Click("Buy_spoon"));
  // The balance was exactly the price, so the purchase leaves 0 and the refreshed offer hides
  // again.
  EXPECT_FALSE(BuyShows("spoon")) << "spent again";
}

TEST_F(Store, AnOfferOutsideTheStoreKeepsItsButtonAndLeadsToTheStore) {
  Seeds(0);
  // Builds an offer by hand, outside the store page. With no seeds its button must still show,
  // since a click on it is the way to the store.
  GameObject* card = scene().CreateGameObject("Offer");
  GameObject* buy = scene().CreateGameObject("Buy", card);
  auto* offer = card->AddComponent<VexaStorePurchaser>();
  offer->purchaseButton = buy->AddComponent<UIButton>();
  offer->seedsCount = 60;
  offer->goodId = "move";
  Step(2);
  EXPECT_TRUE(buy->activeSelf());
  buy->GetComponent<UIButton>()->Click();
  ASSERT_TRUE(StepUntilPage("Store", 5));
  EXPECT_EQ(profile()["move"], 0);
}

TEST_F(Store, APurchaseIsWrittenOneFrameLaterAndReadBackAfterARestart) {
  Seeds(500);
  // Saves the 500 seeds first, so that what changes in the saved copy afterwards comes from the
  // purchase.
  ProfileAssistant::main->TryToSaveProfile("");
  ASSERT_EQ(Saved()["seed"], 500);
  VexaStoreAssistant::main->Purchase(Price("finger"), "finger", Amount("finger"));
  EXPECT_EQ(Saved()["finger"], 0) << "not in the purchase's own frame";
  Step();
  const UserProfile saved = Saved();
  EXPECT_EQ(saved["finger"], Amount("finger"));
  EXPECT_EQ(saved["seed"], 500 - Price("finger"));
}

TEST_F(Store, EveryBoosterAndExtraHasAnOffer) {
  for (const char* item : {"spoon", "finger", "hand", "shaker", "bombs", "rainbow", "ladybird",
                           "move", "time", "live"}) {
    // Checked first because Price reads the row without a null check.
    ASSERT_NE(StoreTable::Row(item), nullptr) << item;
    EXPECT_NE(VexaStoreAssistant::main->GetItemByID(item), nullptr) << item;
    EXPECT_GT(Price(item), 0) << item;
  }
  EXPECT_EQ(VexaStoreAssistant::main->GetItemByID("Spoon"), nullptr) << "ids match exactly";
}

}  // namespace
