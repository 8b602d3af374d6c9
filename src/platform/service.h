#pragma once

#include <memory>
#include <utility>

// A platform service the game reaches through its interface, T, and that a
// backend or a test replaces: the clock, the save store, the advertising
// service. T derives from Service<T> and gives the fallback in its own source
// file, so the game always finds one installed:
//
//   class Clock : public Service<Clock> {
//     friend class Service<Clock>;
//     static std::shared_ptr<Clock> MakeFallback();  // a SystemClock
//   };
template <class T>
class Service {
 public:
  // The installed service; a fresh fallback until one is installed.
  static T& Current() { return *Installed(); }
  // Installs `service`; nullptr goes back to a fresh fallback.
  static void Install(std::shared_ptr<T> service) {
    Installed() = service ? std::move(service) : T::MakeFallback();
  }

 private:
  static std::shared_ptr<T>& Installed() {
    static std::shared_ptr<T> installed = T::MakeFallback();
    return installed;
  }
};
