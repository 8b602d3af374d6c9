/*
 * Simulates interstitial adverts with a small state machine: created, loading, loaded, showing,
 * closed. The adverts move themselves into loading and showing, while FinishLoading and CloseShown
 * make the other two steps from outside. Service and adverts append to one shared record. The
 * service holds its adverts weakly, so the caller's pointer keeps an advert alive.
 */
#include "platform/offline_advertising_sdk.h"

#include <vector>

class OfflineAdvertisingSdk::Ad : public InterstitialAd {
 public:
  enum class Stage { Created, Loading, Loaded, Showing, Closed };

  Ad(std::string unitId, std::shared_ptr<Record> record)
      : unitId_(std::move(unitId)), record_(std::move(record)) {}

  const std::string& unitId() const override { return unitId_; }
  void Load() override {
    // Repeating the call while loading records the unit id again; from Loaded on it does nothing,
    // so an advert can be shown once.
    if (stage_ != Stage::Created && stage_ != Stage::Loading) return;
    stage_ = Stage::Loading;
    record_->loads.push_back(unitId_);
  }
  bool IsLoaded() const override { return stage_ == Stage::Loaded; }
  bool Show() override {
    if (stage_ != Stage::Loaded) return false;
    stage_ = Stage::Showing;
    record_->shown.push_back(unitId_);
    return true;
  }
  bool IsShowing() const override { return stage_ == Stage::Showing; }

  Stage stage_ = Stage::Created;

 private:
  std::string unitId_;
  std::shared_ptr<Record> record_;  // shared, so an advert may outlive its service
};

OfflineAdvertisingSdk::OfflineAdvertisingSdk() : record_(std::make_shared<Record>()) {}

void OfflineAdvertisingSdk::Initialize(const std::string& appId) {
  record_->initialized.push_back(appId);
}

std::shared_ptr<InterstitialAd> OfflineAdvertisingSdk::CreateInterstitial(
    const std::string& unitId) {
  // Entries of released adverts are dropped here, which keeps the list from growing with each
  // advert made.
  std::erase_if(ads_, [](const auto& ad) { return ad.expired(); });
  auto ad = std::make_shared<Ad>(unitId, record_);
  ads_.push_back(ad);
  return ad;
}

void OfflineAdvertisingSdk::FinishLoading() {
  for (auto& weak : ads_)
    if (auto ad = weak.lock(); ad && ad->stage_ == Ad::Stage::Loading)
      ad->stage_ = Ad::Stage::Loaded;
}

void OfflineAdvertisingSdk::CloseShown() {
  for (auto& weak : ads_)
    if (auto ad = weak.lock(); ad && ad->stage_ == Ad::Stage::Showing)
      ad->stage_ = Ad::Stage::Closed;
}
