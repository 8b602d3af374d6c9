#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <string>

#include "platform/clock.h"

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar time as the save data knows it: 100 ns ticks since 0001-01-01
// 00:00:00 plus a kind. Local times are wall-clock readings in the zone that
// Clock::Current() reports. Ticks always stay within 0001-01-01 .. 9999-12-31.
class DateTime {
 public:
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // The last tick of 9999-12-31.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;

  // The zero date-time: 0 ticks, unspecified kind.
  constexpr DateTime() = default;
  // Ticks outside the calendar are clamped to its ends.
  constexpr DateTime(int64_t ticks, DateTimeKind kind)
      : ticks_(ticks < 0           ? 0
               : ticks > kMaxTicks ? kMaxTicks
                                   : ticks),
        kind_(kind) {}

  // A wall-clock reading on a calendar day.
  static DateTime FromCivil(int year, unsigned month, unsigned day, int hour, int minute,
                            int second, DateTimeKind kind);
  // The instant as a UTC time, or as the local zone's reading of it.
  static DateTime FromInstant(Clock::Instant instant, DateTimeKind kind);
  // The current time in UTC.
  static DateTime UtcNow();
  // The current time in the local zone.
  static DateTime Now();

  // Offset of the local zone, in ticks, at the instant `utcTicks` names.
  static int64_t LocalOffsetTicksAtUtc(int64_t utcTicks);
  // Offset of the local zone, in ticks, in force at the wall-clock reading `localTicks`.
  static int64_t LocalOffsetTicksAtLocal(int64_t localTicks);

  // 100 ns ticks since 0001-01-01 00:00:00 of this reading.
  constexpr int64_t ticks() const { return ticks_; }
  // Whether the reading is UTC, local or unspecified.
  constexpr DateTimeKind kind() const { return kind_; }
  // True for 0 ticks, which the save uses for "no time set".
  constexpr bool IsZero() const { return ticks_ == 0; }

  // The instant this names; an unspecified time is read as local.
  Clock::Instant ToInstant() const;
  // The same instant as a UTC time (unspecified is read as local).
  DateTime ToUniversalTime() const;
  // The same instant as a local time (unspecified is read as UTC).
  DateTime ToLocalTime() const;

  // Date and time in the current locale's form, for logs.
  std::string ToGeneralString() const;
  // Date alone in the current locale's short form, for logs.
  std::string ToShortDateString() const;

  // Later by `span`, keeping the kind (clamped to the calendar).
  DateTime operator+(Ticks span) const;
  DateTime operator-(Ticks span) const { return *this + (-span); }
  // The span from `other` to this, ticks only.
  Ticks operator-(const DateTime& other) const { return Ticks(ticks_ - other.ticks_); }

  // Comparisons look at ticks only: a local and a UTC time with the same
  // ticks compare equal, as the game's timers expect.
  friend constexpr bool operator==(const DateTime& a, const DateTime& b) {
    return a.ticks_ == b.ticks_;
  }
  friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
    return a.ticks_ <=> b.ticks_;
  }

 private:
  std::string Format(const char* pattern) const;

  int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};
