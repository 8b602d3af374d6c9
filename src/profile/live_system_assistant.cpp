/*
 * Keeps the player's lives in the profile and gives them back over time. next_live_time holds when
 * the next one is due and is zeroed when the count is full; LiveSystemRoutine compares it with the
 * clock about once a second and calls AddLive when it has passed. Without a profile the count
 * reads 0 and changes are ignored.
 */
#include "profile/live_system_assistant.h"

#include <algorithm>
#include <cmath>

#include "platform/input.h"
#include "profile/item_refresh.h"
#include "profile/profile_assistant.h"

namespace {
const std::string kLive = "live";

UserProfile* Profile() {
  ProfileAssistant* manager = ProfileAssistant::main;
  return manager && manager->local_profile ? &*manager->local_profile : nullptr;
}
}  // namespace

int32_t LiveSystemAssistant::lives() {
  UserProfile* profile = Profile();
  return profile ? (*profile)[kLive] : 0;
}

void LiveSystemAssistant::SetLives(int32_t value) {
  UserProfile* profile = Profile();
  if (!profile) return;
  int32_t current = (*profile)[kLive];
  // Only leaving the full count starts the timer; a change between lower counts leaves the running
  // one alone.
  if (current == lives_limit && value < lives_limit)
    profile->next_live_time = DateTime::Now() + refilling_time;
  if (value >= lives_limit) profile->next_live_time = DateTime();
  profile->SetItem(kLive, value);
}

void LiveSystemAssistant::BurnLive() {
  UserProfile* profile = Profile();
  if (!profile) return;
  int32_t current = (*profile)[kLive];
  if (current <= 0) return;
  // Restarts the interval even if one was already running.
  profile->next_live_time = DateTime::Now() + refilling_time;
  profile->SetItem(kLive, current - 1);
}

void LiveSystemAssistant::AddLive() {
  UserProfile* profile = Profile();
  if (!profile) return;
  DateTime now = DateTime::Now();
  int32_t count = (*profile)[kLive];
  if (count < lives_limit) {
    // With a 30 minute interval and a life due 65 minutes ago, floor(65 / 30) + 1 = 3 lives return
    // in one call, up to the limit.
    double elapsed = std::chrono::duration<double>(now - profile->next_live_time).count();
    double interval = std::chrono::duration<double>(refilling_time).count();
    // Adding lives never takes any away, even when called before the life is due.
    auto k = static_cast<int64_t>(std::floor(static_cast<float>(elapsed / interval)));
    int64_t raised = count + std::max<int64_t>(k, 0) + 1;
    profile->SetItem(kLive, static_cast<int32_t>(std::min<int64_t>(raised, lives_limit)));
  }
  // What had passed of the running interval is not carried over.
  if ((*profile)[kLive] < lives_limit)
    profile->next_live_time = now + refilling_time;
  else
    profile->next_live_time = DateTime();
  ItemRefresh::RefreshAll();
}

Routine LiveSystemAssistant::LiveSystemRoutine() {
  while (!Profile()) co_await NextFrame{};
  for (;;) {
    // Fetched anew on each pass, since the profile may change or vanish during the wait.
    UserProfile* profile = Profile();
    if (profile && (*profile)[kLive] < lives_limit && profile->next_live_time <= DateTime::Now())
      AddLive();
    // Real time: lives come back while the game is paused too.
    co_await WaitForSecondsRealtime{1};
  }
}

void LiveSystemAssistant::Awake() {
  main = this;
}

void LiveSystemAssistant::OnDestroy() {
  // An instance that is no longer main must not clear a newer one's registration.
  if (main != this) return;
  main = nullptr;
}

void LiveSystemAssistant::Start() {
  StartRoutine(LiveSystemRoutine());
}

void LiveSystemAssistant::Update() {
  if (!debugKeys) return;
  if (Input::GetKeyDown(KeyCode::B)) BurnLive();
  if (Input::GetKeyDown(KeyCode::N)) AddLive();
}
