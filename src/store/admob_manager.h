#pragma once

#include <memory>
#include <string>

#include "platform/component.h"

class InterstitialAd;

// Shows a full-screen advert after each won level: keeps one advert loading
// ahead of time, shows it when asked if it has loaded, and at once starts
// loading the next. Nothing in the game waits for it.
class AdmobManager : public Component {
 public:
  static inline AdmobManager* instance = nullptr;

  // Use the advertising service's test unit instead of the game's own.
  bool IsTest = false;
  // The application id registered with the advertising service.
  std::string ID_android;
  // The game's interstitial unit.
  std::string Inter_android;
  // The service's published test unit for interstitials.
  std::string testInterstitialUnit;
  // The ids in use.
  std::string ID;
  std::string inter_ID;
  // The advert loading or ready to show.
  std::shared_ptr<InterstitialAd> interstitial;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Picks the ids and initialises the advertising service.
  void Init();
  // Starts loading a new advert for `inter_ID`, dropping one that had not loaded.
  void RequestInterstitial();
  // Shows the advert if it has loaded, and requests the next in every case.
  void ShowInterstitial();

 private:
  bool duplicate_ = false;
};
