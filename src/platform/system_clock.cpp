#include "platform/system_clock.h"

#include <ctime>

Clock::Instant SystemClock::UtcNow() const {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

int64_t SystemClock::UtcOffsetSecondsAt(Instant instant) const {
  // Whole seconds straight from the instant: the system clock's nanoseconds
  // cover only 1678 to 2262, and a save may hold any date from year 1 on.
  const std::time_t seconds = static_cast<std::time_t>(
      std::chrono::floor<std::chrono::seconds>(instant).time_since_epoch().count());
  std::tm local{};
  localtime_r(&seconds, &local);
  return local.tm_gmtoff;
}
