#pragma once

#include <chrono>
#include <cstdint>

#include "platform/clock.h"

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
