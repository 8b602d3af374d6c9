/*
 * Builds the fallback here, keeping the offline class out of the header.
 */
#include "platform/advertising_sdk.h"

#include "platform/offline_advertising_sdk.h"

std::shared_ptr<AdvertisingSdk> AdvertisingSdk::MakeFallback() {
  return std::make_shared<OfflineAdvertisingSdk>();
}
