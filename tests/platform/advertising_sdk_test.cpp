/*
 * Walks interstitial adverts through their life on the offline service: created, loading, loaded,
 * showing, used up. Loading ends when the test calls FinishLoading() and a shown advert closes
 * when it calls CloseShown(), so no outcome depends on timing. The last test swaps the installed
 * service.
 */
#include "platform/advertising_sdk.h"

#include <gtest/gtest.h>

#include "support/engine_fixture.h"

namespace {

using Adverts = EngineTest;

TEST_F(Adverts, AnAdvertIsLoadedOnlyOnceLoadingFinishesAndShowsOnce) {
  AdvertisingSdk& sdk = AdvertisingSdk::Current();
  ASSERT_EQ(&sdk, &driver.adverts());
  sdk.Initialize("app-1");
  auto ad = sdk.CreateInterstitial("unit-1");
  EXPECT_FALSE(ad->Show());  // not even loading yet
  driver.adverts().FinishLoading();
  // Finishing before Load() has no effect on this advert, as it was not loading.
  EXPECT_FALSE(ad->IsLoaded());
  ad->Load();
  EXPECT_FALSE(ad->IsLoaded());
  // Passing frames do not complete a load; that takes FinishLoading().
  Step(10);
  EXPECT_FALSE(ad->IsLoaded());
  driver.adverts().FinishLoading();
  EXPECT_TRUE(ad->IsLoaded());

  EXPECT_TRUE(ad->Show());
  EXPECT_TRUE(ad->IsShowing());
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_FALSE(ad->Show());  // used up
  driver.adverts().CloseShown();
  EXPECT_FALSE(ad->IsShowing());

  const auto& record = driver.adverts().record();
  EXPECT_EQ(record.initialized, std::vector<std::string>{"app-1"});
  // One entry in each list: the refused Show() calls left no trace in the record.
  EXPECT_EQ(record.loads, std::vector<std::string>{"unit-1"});
  EXPECT_EQ(record.shown, std::vector<std::string>{"unit-1"});
}

TEST_F(Adverts, FinishingLoadsOnlyTheAdvertsLoadingNow) {
  auto& sdk = driver.adverts();
  auto first = sdk.CreateInterstitial("unit-1");
  first->Load();
  sdk.FinishLoading();
  auto second = sdk.CreateInterstitial("unit-1");
  second->Load();
  EXPECT_TRUE(first->IsLoaded());
  EXPECT_FALSE(second->IsLoaded());
  EXPECT_FALSE(second->Show());
  EXPECT_TRUE(sdk.record().shown.empty());
}

TEST_F(Adverts, InstallingNothingGoesBackToAFreshOfflineService) {
  auto mine = std::make_shared<OfflineAdvertisingSdk>();
  AdvertisingSdk::Install(mine);
  EXPECT_EQ(&AdvertisingSdk::Current(), mine.get());
  AdvertisingSdk::Install(nullptr);
  // `mine` still keeps the old service alive here, so the new one cannot have been given the same
  // address and the comparison is meaningful.
  EXPECT_NE(&AdvertisingSdk::Current(), mine.get());
  EXPECT_NE(dynamic_cast<OfflineAdvertisingSdk*>(&AdvertisingSdk::Current()), nullptr);
}

}  // namespace
