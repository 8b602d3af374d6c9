#pragma once

#include <cstdint>
#include <optional>

#include "profile/date_time.h"

// The 64-bit form in which the save keeps a date-time: ticks in bits 0-61,
// kind in bits 62-63. A local time is kept as its UTC instant, so it reads
// back as the same instant in whatever zone the device is in by then.
namespace PackedDate {

// The packed form of `time`.
int64_t Encode(const DateTime& time);
// The date-time packed in `value`; empty when it lies outside 0001-01-01 .. 9999-12-31.
std::optional<DateTime> Decode(int64_t value);

}  // namespace PackedDate
