#pragma once

#include <string>

// A full-screen advert for one advert unit: loads in the background, shows once.
class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  virtual const std::string& unitId() const = 0;
  // Starts loading with a default request; IsLoaded tells when it is done.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  // Shows the loaded advert; false, showing nothing, when it has not loaded.
  // A shown advert is used up: IsLoaded is false afterwards.
  virtual bool Show() = 0;
  // On screen now; false again once the player has closed it.
  virtual bool IsShowing() const = 0;
};
