#pragma once

#include <chrono>

#include "platform/fake_clock.h"
#include "platform/key_value_store.h"
#include "profile/live_system_assistant.h"
#include "profile/profile_assistant.h"
#include "profile_test_fixtures.h"
#include "support/engine_fixture.h"

// The profile and lives managers on a fake clock, past the first start, with
// the profile loaded after the first frame. `now` is the clock's local time.
class LivesTest : public EngineTest {
 protected:
  using minutes = std::chrono::minutes;

  LivesTest() {
    clock_->SetNow(Clock::Instant(std::chrono::sys_days{std::chrono::year{2024} / 3 / 10}) +
                   std::chrono::hours(9));
    KeyValueStore::Current().SetInt("FirstPass", 1);
    profiles = Make("ProfileAssistant")->AddComponent<ProfileAssistant>();
    lives = Make("LiveSystemAssistant")->AddComponent<LiveSystemAssistant>();
    Step();
  }

  UserProfile& profile() { return *profiles->local_profile; }
  DateTime now() const { return DateTime::Now(); }
  void SetProfile(int32_t count, DateTime next) {
    profile().SetItem("live", count);
    profile().next_live_time = next;
  }
  // Long enough for the lives routine to look once more.
  void StepCheck() { StepSeconds(1.1f); }

  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
  ScopedClock installed_{clock_};
  ProfileAssistant* profiles = nullptr;
  LiveSystemAssistant* lives = nullptr;
};
