#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/advertising_sdk.h"

// Adverts without a network, the service until another is installed and the
// one headless runs use: loading finishes only when told to, and every call is
// recorded for tests to read.
class OfflineAdvertisingSdk : public AdvertisingSdk {
 public:
  // What the game asked of the service, in order.
  struct Record {
    std::vector<std::string> initialized;  // application ids
    std::vector<std::string> loads;        // unit ids whose loading started
    std::vector<std::string> shown;        // unit ids of adverts shown
  };

  OfflineAdvertisingSdk();

  void Initialize(const std::string& appId) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) override;

  // Every advert that is loading now has loaded.
  void FinishLoading();
  // The player closes the advert on screen, if any.
  void CloseShown();
  const Record& record() const { return *record_; }

 private:
  class Ad;
  std::shared_ptr<Record> record_;
  std::vector<std::weak_ptr<Ad>> ads_;
};
