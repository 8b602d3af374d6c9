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

// The machine's clock and time zone.
class SystemClock : public Clock {
 public:
  Instant UtcNow() const override;
  int64_t UtcOffsetSecondsAt(Instant instant) const override;
};

// A clock that moves only when told to, in a zone with a fixed offset.
class FakeClock : public Clock {
 public:
  explicit FakeClock(Instant now = {}, int64_t utcOffsetSeconds = 0)
      : now_(now), offset_(utcOffsetSeconds) {}

  Instant UtcNow() const override { return now_; }
  int64_t UtcOffsetSecondsAt(Instant) const override { return offset_; }

  void SetNow(Instant now) { now_ = now; }
  void Advance(std::chrono::microseconds by) { now_ += by; }
  void SetUtcOffsetSeconds(int64_t offset) { offset_ = offset; }

 private:
  Instant now_;
  int64_t offset_;
};
