#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/fake_clock.h"
#include "platform/log.h"
#include "profile/date_time.h"

// Makes `clock` the current clock while it lives, then restores the system clock.
class ScopedClock {
 public:
  explicit ScopedClock(std::shared_ptr<Clock> clock) { Clock::Install(std::move(clock)); }
  ~ScopedClock() { Clock::Install(nullptr); }
  ScopedClock(const ScopedClock&) = delete;
  ScopedClock& operator=(const ScopedClock&) = delete;
};

// A test that runs on a FakeClock.
class FakeClockTest : public ::testing::Test {
 protected:
  static Clock::Instant At(std::chrono::sys_days day, std::chrono::minutes time = {}) {
    return Clock::Instant(day) + time;
  }

  std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
  ScopedClock installed_{clock_};
};

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture() {
    previous_ =
        Log::SetSink([this](Log::Level, std::string_view line) { lines_.emplace_back(line); });
  }
  ~LogCapture() { Log::SetSink(std::move(previous_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  std::string All() const {
    std::string all;
    for (const auto& line : lines_) all += line + "\n";
    return all;
  }

 private:
  Log::Sink previous_;
  std::vector<std::string> lines_;
};

// Ticks and kind, so that a failed comparison shows both.
inline std::pair<int64_t, DateTimeKind> Exactly(const DateTime& time) {
  return {time.ticks(), time.kind()};
}

inline std::ostream& operator<<(std::ostream& out, DateTimeKind kind) {
  switch (kind) {
    case DateTimeKind::Unspecified:
      return out << "Unspecified";
    case DateTimeKind::Utc:
      return out << "Utc";
    case DateTimeKind::Local:
      return out << "Local";
  }
  return out;
}
