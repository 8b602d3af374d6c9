#pragma once

#include <memory>
#include <string>

#include "platform/advertising_sdk.h"
#include "platform/ref.h"

class GameObject;

// The game's own advertising service: its interstitial is a house advert, a
// full-screen overlay of the game scene that the player closes with its
// button. An advert counts as loaded a while after it was asked for, on real
// time, so a second win soon after the first shows none.
class HouseAdvertisingSdk : public AdvertisingSdk {
 public:
  // The unit that stands for the service's test interstitial.
  static constexpr const char* kTestInterstitialUnit = "house-test-interstitial";

  // `overlay` is shown by an advert and hidden by its close button.
  HouseAdvertisingSdk(GameObject* overlay, float loadSeconds);

  void Initialize(const std::string& appId) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

  const std::string& appId() const { return appId_; }

 private:
  class Ad;
  Ref<GameObject> overlay_;
  float loadSeconds_;
  std::string appId_;
};
