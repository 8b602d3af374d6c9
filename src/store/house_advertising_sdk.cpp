/*
 * Serves adverts from one overlay object of the scene, which all adverts of a service share. An
 * advert goes one way: Load stamps the time, IsLoaded turns true after the load time, and Show
 * activates the overlay and uses the advert up. Closing is noticed by polling the overlay's active
 * state, not by a callback.
 */
#include "store/house_advertising_sdk.h"

#include "platform/game_object.h"
#include "platform/interstitial_ad.h"
#include "platform/time.h"

class HouseAdvertisingSdk::Ad : public InterstitialAd {
 public:
  Ad(std::string unitId, Ref<GameObject> overlay, float loadSeconds)
      : unitId_(std::move(unitId)), overlay_(std::move(overlay)), loadSeconds_(loadSeconds) {}

  const std::string& unitId() const override { return unitId_; }
  void Load() override {
    // The first call alone stamps the time, so repeated calls do not restart the wait.
    if (requestedAt_ < 0 && !used_) requestedAt_ = Time::realtimeSinceStartup();
  }
  bool IsLoaded() const override {
    // Requested at 100 s with a load time of 5 s, the advert is ready from 105 s. The overlay test
    // lets Show use the overlay unchecked.
    return !used_ && requestedAt_ >= 0 &&
           Time::realtimeSinceStartup() - requestedAt_ >= loadSeconds_ && overlay_;
  }
  bool Show() override {
    if (!IsLoaded()) return false;
    used_ = true;
    overlay_->SetActive(true);
    showing_ = true;
    return true;
  }
  // Showing until the player closes the overlay.
  bool IsShowing() const override {
    GameObject* overlay = overlay_.get();
    if (!overlay || !overlay->activeSelf()) showing_ = false;
    return showing_;
  }

 private:
  std::string unitId_;
  Ref<GameObject> overlay_;
  float loadSeconds_;
  float requestedAt_ = -1;
  bool used_ = false;
  mutable bool showing_ = false;  // cleared once the overlay is seen closed
};

HouseAdvertisingSdk::HouseAdvertisingSdk(GameObject* overlay, float loadSeconds)
    : overlay_(overlay), loadSeconds_(loadSeconds) {}

void HouseAdvertisingSdk::Initialize(const std::string& appId) {
  appId_ = appId;
}

std::shared_ptr<InterstitialAd> HouseAdvertisingSdk::CreateInterstitial(const std::string& unitId) {
  return std::make_shared<Ad>(unitId, overlay_, loadSeconds_);
}
