#pragma once

#include <memory>
#include <string>

#include "platform/interstitial_ad.h"

// The advertising service the game shows interstitials through. The game only
// polls it from the frame loop; whatever loads in the background stays inside.
class AdvertisingSdk {
 public:
  virtual ~AdvertisingSdk() = default;
  // Registers the application with the service.
  virtual void Initialize(const std::string& appId) = 0;
  // A new, not yet loading advert for `unitId`.
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;

  // The installed service; a headless one until a backend or test installs another.
  static AdvertisingSdk& Current();
  // Installs `sdk`; nullptr goes back to a fresh headless one.
  static void Install(std::shared_ptr<AdvertisingSdk> sdk);
};
