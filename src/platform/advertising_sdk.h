#pragma once

#include <memory>
#include <string>

#include "platform/interstitial_ad.h"
#include "platform/service.h"

// The advertising service the game shows interstitials through. The game only
// polls it from the frame loop; whatever loads in the background stays inside.
// Current() is an OfflineAdvertisingSdk until a backend or test installs another.
class AdvertisingSdk : public Service<AdvertisingSdk> {
 public:
  virtual ~AdvertisingSdk() = default;
  // Registers the application with the service.
  virtual void Initialize(const std::string& appId) = 0;
  // A new, not yet loading advert for `unitId`.
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;

 private:
  friend class Service<AdvertisingSdk>;
  static std::shared_ptr<AdvertisingSdk> MakeFallback();
};
