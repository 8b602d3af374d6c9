#include "platform/system_clock.h"

#include <ctime>

Clock::Instant SystemClock::UtcNow() const {
  return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

int64_t SystemClock::UtcOffsetSecondsAt(Instant instant) const {
  std::time_t seconds = std::chrono::system_clock::to_time_t(
      std::chrono::time_point_cast<std::chrono::system_clock::duration>(instant));
  std::tm local{};
  localtime_r(&seconds, &local);
  return local.tm_gmtoff;
}
