#pragma once

#include "platform/clock.h"

// The machine's clock and time zone.
class SystemClock : public Clock {
 public:
  Instant UtcNow() const override;
  int64_t UtcOffsetSecondsAt(Instant instant) const override;
};
