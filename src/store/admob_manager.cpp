/*
 * Keeps one interstitial ahead of need: the surviving instance picks its ids, asks the current
 * service for an advert, and replaces that advert whenever a show is requested, whether or not it
 * could be shown.
 */
#include "store/admob_manager.h"

#include "platform/advertising_sdk.h"
#include "platform/interstitial_ad.h"
#include "platform/log.h"
#include "platform/scene.h"

void AdmobManager::Awake() {
  // One manager for the whole run: a later one removes itself.
  if (instance && instance != this) {
    // Start looks at this flag, so a duplicate neither initialises the service nor requests an
    // advert.
    duplicate_ = true;
    gameObject()->scene().Destroy(gameObject());
    return;
  }
  instance = this;
}

void AdmobManager::Start() {
  if (duplicate_) return;
  Init();
  RequestInterstitial();
}

void AdmobManager::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void AdmobManager::Init() {
  ID = ID_android;
  inter_ID = IsTest ? testInterstitialUnit : Inter_android;
  AdvertisingSdk::Current().Initialize(ID);
}

void AdmobManager::RequestInterstitial() {
  interstitial = AdvertisingSdk::Current().CreateInterstitial(inter_ID);
  if (interstitial) interstitial->Load();
}

void AdmobManager::ShowInterstitial() {
  if (interstitial && interstitial->IsLoaded()) {
    interstitial->Show();
    Log::Info("SHOW INTERSTITIAL");
  }
  RequestInterstitial();
}
