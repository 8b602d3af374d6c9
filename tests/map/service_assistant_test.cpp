#include "map/service_assistant.h"

#include <gtest/gtest.h>

#include "map/map_fixture.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "screens/ui_assistant.h"

namespace {

class RateItTest : public MapTest {
 protected:
  // Leaves the map and comes back; true when the rating request then showed.
  bool ReturnToTheMap() {
    ShowPageNow("LevelSelectedPopup");
    ShowPageNow("LevelList");
    StepSeconds(0.3f);
    return Page() == "RateIt";
  }
  int Returns(int times) {
    int shown = 0;
    for (int i = 0; i < times; ++i) shown += ReturnToTheMap();
    return shown;
  }
  void Press(const char* button) {
    ASSERT_TRUE(StepUntilPage("RateIt"));
    ASSERT_TRUE(Click(button));
    StepSeconds(0.5f);
  }
};

TEST_F(RateItTest, NeverBeforeLevelTen) {
  Map(20, 10);
  profile().current_level = 9;
  EXPECT_EQ(Returns(30), 0);
}

TEST_F(RateItTest, FromLevelTenOnAboutAThirdOfTheReturns) {
  Map(20, 10);
  int shown = 0;
  constexpr int kReturns = 60;
  for (int i = 0; i < kReturns; ++i) shown += ReturnToTheMap();
  EXPECT_GT(shown, kReturns * 15 / 100);
  EXPECT_LT(shown, kReturns * 45 / 100);
}

TEST_F(RateItTest, LaterPostponesForThisRunOnly) {
  Map(20, 10);
  while (!ReturnToTheMap()) {
  }
  Press("LaterButton");
  EXPECT_TRUE(ServiceAssistant::main->rate_it_showed);
  EXPECT_FALSE(scene().Find("RateIt")) << "the request's panel went";
  EXPECT_EQ(Returns(20), 0);
  EXPECT_FALSE(KeyValueStore::Current().HasKey("Rated")) << "a new run asks again";
}

// Rating and declining settle the request for good.
class RateItSettles : public RateItTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RateItSettles, ForGood) {
  Map(20, 10);
  while (!ReturnToTheMap()) {
  }
  Press(GetParam());
  EXPECT_EQ(Returns(20), 0);
  EXPECT_EQ(KeyValueStore::Current().GetInt("Rated"), 1);
  // The next page change writes the store; a new run reads it.
  EXPECT_EQ(MemoryKeyValueStore(disk).GetInt("Rated"), 1);
  // No store rating page on this platform: nothing opened, still settled.
  EXPECT_TRUE(driver.backend().linksOpened().empty());
}

INSTANTIATE_TEST_SUITE_P(ServiceAssistant, RateItSettles,
                         ::testing::Values("RateItButton", "NoThanksButton"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(RateItTest, AStartWithRatedStoredNeverAsks) {
  Map(20, 10);
  KeyValueStore::Current().SetInt("Rated", 1);
  // The service screens start again, as in the next run, and read the store.
  scene().DestroyImmediate(ServiceAssistant::main->gameObject());
  Make("ServiceAssistant")->AddComponent<ServiceAssistant>();
  EXPECT_TRUE(ServiceAssistant::main->rate_it_showed);
  EXPECT_EQ(Returns(15), 0);
}

TEST_F(RateItTest, StoreLinksGoThroughTheSafeOpener) {
  Map(20, 10);
  ServiceAssistant* service = ServiceAssistant::main;
  service->ratingLink = "https://store.example/rate?id=1";
  service->RateIt();
  service->appLink = "https://store.example/app";
  service->DownloadUpdate();
  // A link that could be read as a command is refused.
  service->appLink = "https://store.example/app\" --exec x";
  service->DownloadUpdate();
  Step();
  EXPECT_EQ(
      driver.backend().linksOpened(),
      (std::vector<std::string>{"https://store.example/rate?id=1", "https://store.example/app"}));
}

}  // namespace
