#pragma once

#include <cstdint>

#include "platform/component.h"
#include "profile/date_time.h"

// Lives: starting a level costs one, a win gives it back, and they come back
// one every 30 minutes of wall-clock time up to five, also while the game is
// closed. The count is the profile's item "live" and the countdown its
// `next_live_time`, so both live in the saved profile.
class LiveSystemAssistant : public Component {
 public:
  static inline LiveSystemAssistant* main = nullptr;
  // Regeneration fills up to this many lives.
  static constexpr int32_t lives_limit = 5;
  // Time for one life to come back.
  static constexpr DateTime::Ticks refilling_time = std::chrono::minutes(30);

#ifdef NDEBUG
  static constexpr bool kDebugKeysByDefault = false;
#else
  static constexpr bool kDebugKeysByDefault = true;
#endif
  // Key B burns a life and key N adds one; off in release builds.
  bool debugKeys = kDebugKeysByDefault;

  // The current number of lives; 0 while no profile is loaded.
  static int32_t lives();
  // The lives a level may be started with; without a lives manager nothing is counted.
  static int32_t LivesToPlay() {
    return main ? lives() : 1;
  }
  // Sets the count; dropping from full starts the countdown, reaching full stops it.
  static void SetLives(int32_t value);
  // Spends a life and restarts the countdown; nothing with no lives left.
  static void BurnLive();
  // Gives the lives that fell due, up to the limit, and sets the next due time.
  static void AddLive();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  Routine LiveSystemRoutine();
};
