/*
 * Checks how AdmobManager starts the advertising service, keeps one interstitial loading ahead and
 * replaces it at each request to show. Most tests read the calls noted by the offline service that
 * the driver supplies; the last one installs the house service and looks at the overlay in the
 * scene. Nothing is requested until the first Step, so tests create managers first and step
 * afterwards.
 */
#include "store/admob_manager.h"

#include <gtest/gtest.h>

#include "content/game_adverts.h"
#include "platform/advertising_sdk.h"
#include "platform/game_object.h"
#include "platform/interstitial_ad.h"
#include "platform/offline_advertising_sdk.h"
#include "platform/scene.h"
#include "store/house_advertising_sdk.h"
#include "support/engine_fixture.h"
#include "support/ui_input.h"

namespace {

class Adverts : public EngineTest {
 protected:
  // The ids can be set after AddComponent because start-up reads them only at the first Step.
  AdmobManager* Manager(bool test) {
    auto* manager = Make("AdmobManager")->AddComponent<AdmobManager>();
    manager->ID_android = "app-1";
    manager->Inter_android = "unit-1";
    manager->testInterstitialUnit = "test-unit";
    manager->IsTest = test;
    return manager;
  }
  const OfflineAdvertisingSdk::Record& record() { return driver.adverts().record(); }
};

TEST_F(Adverts, StartUpInitialisesTheServiceAndLoadsOneAhead) {
  Manager(false);
  Step();
  EXPECT_EQ(record().initialized, (std::vector<std::string>{"app-1"}));
  EXPECT_EQ(record().loads, (std::vector<std::string>{"unit-1"}));
}

TEST_F(Adverts, TheTestSettingAsksForTheTestUnit) {
  AdmobManager* manager = Manager(true);
  Step();
  EXPECT_EQ(manager->inter_ID, "test-unit");
  EXPECT_EQ(manager->ID, "app-1");
  EXPECT_EQ(record().loads, (std::vector<std::string>{"test-unit"}));
}

TEST_F(Adverts, ShowsOnlyALoadedAdvertAndAlwaysAsksForTheNext) {
  AdmobManager* manager = Manager(false);
  Step();
  manager->ShowInterstitial();
  EXPECT_TRUE(record().shown.empty()) << "not loaded yet";
  EXPECT_FALSE(driver.Logged("SHOW INTERSTITIAL"));
  EXPECT_EQ(record().loads.size(), 2u) << "the unfinished one is dropped for a new one";
  // Completes the second request, so the next call has an advert to show and then makes the third.
  driver.adverts().FinishLoading();
  manager->ShowInterstitial();
  EXPECT_EQ(record().shown.size(), 1u);
  EXPECT_TRUE(driver.Logged("SHOW INTERSTITIAL"));
  EXPECT_EQ(record().loads.size(), 3u);
  EXPECT_FALSE(manager->interstitial->IsLoaded());
}

TEST_F(Adverts, ASecondManagerRemovesItself) {
  AdmobManager* first = Manager(false);
  // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
  Ref<GameObject> second = Manager(false)->gameObject();
  EXPECT_EQ(AdmobManager::instance, first);
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(AdmobManager::instance, first);
  EXPECT_EQ(record().initialized.size(), 1u);
}

TEST_F(Adverts, TheHouseAdvertCoversTheScreenUntilItsButtonCloses) {
  // Installed before the manager starts, so that its first request already goes to the house
  // service.
  InstallHouseAdverts(scene());
  AdmobManager* manager = Manager(false);
  Step();
  GameObject* overlay = scene().Find("HouseAdvert");
  EXPECT_EQ(overlay, nullptr) << "hidden until shown";
  manager->ShowInterstitial();
  EXPECT_EQ(scene().Find("HouseAdvert"), nullptr) << "still loading";
  // The call above replaced the advert that was loading, so the wait is for the new one.
  StepSeconds(21);
  // Holds on to the advert about to be shown, because ShowInterstitial puts the next one in
  // manager->interstitial.
  std::shared_ptr<InterstitialAd> ad = manager->interstitial;
  ASSERT_TRUE(ad->IsLoaded());
  manager->ShowInterstitial();
  EXPECT_TRUE(ad->IsShowing());
  EXPECT_FALSE(ad->IsLoaded()) << "a shown advert is used up";
  EXPECT_FALSE(manager->interstitial->IsLoaded()) << "the next one has only just been asked for";
  Step();
  ASSERT_TRUE(ClickButton(driver, "HouseAdvertClose"));
  EXPECT_FALSE(ad->IsShowing());
  EXPECT_EQ(scene().Find("HouseAdvert"), nullptr);
  // Takes out the service that was installed for this test's scene.
  AdvertisingSdk::Install(nullptr);
}

}  // namespace
