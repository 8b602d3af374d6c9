#pragma once

#include <string>

#include "platform/component.h"
#include "platform/event.h"

// The screens about the application rather than the game: now and then it
// asks a player who has come some way to rate the game, and its buttons open
// the game's page in the store.
class ServiceAssistant : public Component {
 public:
  static inline ServiceAssistant* main = nullptr;

  // The request is settled for this run: rated, declined or postponed.
  bool rate_it_showed = false;
  // The store's rating page; none on platforms without one.
  std::string ratingLink;
  // The game's page in the store, or elsewhere on the web.
  std::string appLink;

  // Past this level the request may show, on this share of the returns to the map.
  static constexpr int kLevelBeforeAsking = 9;
  static constexpr float kChance = 0.3f;

  void Awake() override;
  void OnDestroy() override;

  void LevelMapPopup(const std::string& page);
  void RateIt();
  void Later();
  void NoThanks();
  void DownloadUpdate();
  const std::string& GetAppLink() const { return appLink; }

 private:
  Routine LevelMapPopupRoutine(std::string page);
  Event<const std::string&>::Subscription onShowPage_;
};
