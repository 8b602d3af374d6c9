#include "platform/advertising_sdk.h"

#include "platform/headless/headless_advertising_sdk.h"

namespace {
std::shared_ptr<AdvertisingSdk>& Installed() {
  static std::shared_ptr<AdvertisingSdk> sdk = std::make_shared<HeadlessAdvertisingSdk>();
  return sdk;
}
}  // namespace

AdvertisingSdk& AdvertisingSdk::Current() {
  return *Installed();
}

void AdvertisingSdk::Install(std::shared_ptr<AdvertisingSdk> sdk) {
  Installed() = sdk ? std::move(sdk) : std::make_shared<HeadlessAdvertisingSdk>();
}
