#pragma once

#include <chrono>
#include <cstdint>
#include <memory>

#include "platform/service.h"

// The wall clock. The game asks it for "now" in UTC and for the local zone's
// offset at an instant; tests and tools install a FakeClock. Current() is a
// SystemClock unless another was installed.
class Clock : public Service<Clock> {
 public:
  using Instant = std::chrono::sys_time<std::chrono::microseconds>;

  virtual ~Clock() = default;
  // The current instant (UTC).
  virtual Instant UtcNow() const = 0;
  // Offset of the local zone from UTC at `instant`, in seconds (east positive).
  virtual int64_t UtcOffsetSecondsAt(Instant instant) const = 0;

 private:
  friend class Service<Clock>;
  static std::shared_ptr<Clock> MakeFallback();
};
