/*
 * Converts between tick counts from year 1, clock instants and calendar fields. Ticks are shifted
 * by kUnixEpochTicks to reach the 1970 origin that std::chrono and the clock use, and local
 * readings go through two offset functions, one asked by UTC ticks and one by wall-clock ticks.
 * Results built as DateTime are clamped by its constructor, whereas ToInstant returns an instant
 * that may lie just outside the calendar.
 */
#include "profile/date_time.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

namespace {
using std::chrono::days;
using std::chrono::microseconds;
using std::chrono::sys_days;

// Ticks of 1970-01-01 00:00:00, where Clock::Instant counts from.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

int64_t TicksOf(Clock::Instant instant) {
  // Clamp before scaling so that far-off instants cannot overflow.
  constexpr int64_t kMinMicros = -kUnixEpochTicks / 10;
  constexpr int64_t kMaxMicros = (DateTime::kMaxTicks - kUnixEpochTicks) / 10;
  int64_t micros = std::clamp<int64_t>(instant.time_since_epoch().count(), kMinMicros, kMaxMicros);
  return micros * 10 + kUnixEpochTicks;
}

// Unclamped: the packed date form needs instants just before year 1 too.
Clock::Instant InstantOf(int64_t ticks) {
  // Rounds down, also before 1970: one tick before the epoch becomes -1 microsecond, not 0.
  return Clock::Instant(std::chrono::floor<microseconds>(DateTime::Ticks(ticks - kUnixEpochTicks)));
}
}  // namespace

DateTime DateTime::FromCivil(int year, unsigned month, unsigned day, int hour, int minute,
                             int second, DateTimeKind kind) {
  // Overlarge fields carry over: hour 25 runs into the next day, and 30 February 2023 becomes 2
  // March.
  sys_days date{std::chrono::year(year) / std::chrono::month(month) / std::chrono::day(day)};
  auto sinceEpoch = date.time_since_epoch() + std::chrono::hours(hour) +
                    std::chrono::minutes(minute) + std::chrono::seconds(second);
  return DateTime(std::chrono::duration_cast<Ticks>(sinceEpoch).count() + kUnixEpochTicks, kind);
}

DateTime DateTime::FromInstant(Clock::Instant instant, DateTimeKind kind) {
  int64_t utc = TicksOf(instant);
  if (kind != DateTimeKind::Local) return DateTime(utc, kind);
  return DateTime(utc + LocalOffsetTicksAtUtc(utc), kind);
}

DateTime DateTime::UtcNow() {
  return FromInstant(Clock::Current().UtcNow(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
  return FromInstant(Clock::Current().UtcNow(), DateTimeKind::Local);
}

int64_t DateTime::LocalOffsetTicksAtUtc(int64_t utcTicks) {
  return Clock::Current().UtcOffsetSecondsAt(InstantOf(utcTicks)) * kTicksPerSecond;
}

// With the offset going from +1 h to +2 h at 01:00 UTC, a reading of 01:30 first gets +2 h, so the
// guess is 23:30 UTC the day before, where the answer is +1 h.
int64_t DateTime::LocalOffsetTicksAtLocal(int64_t localTicks) {
  // The zone answers for instants, so guess the instant with the offset at
  // the reading itself, then ask again there: this lands on the right side of
  // a change of offset that the first guess straddles.
  int64_t guess = localTicks - LocalOffsetTicksAtUtc(localTicks);
  return LocalOffsetTicksAtUtc(guess);
}

Clock::Instant DateTime::ToInstant() const {
  if (kind_ == DateTimeKind::Utc) return InstantOf(ticks_);
  return InstantOf(ticks_ - LocalOffsetTicksAtLocal(ticks_));
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(ticks_ - LocalOffsetTicksAtLocal(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(ticks_ + LocalOffsetTicksAtUtc(ticks_), DateTimeKind::Local);
}

std::string DateTime::ToGeneralString() const {
  return Format("%x %X");
}

std::string DateTime::ToShortDateString() const {
  return Format("%x");
}

std::string DateTime::Format(const char* pattern) const {
  auto sinceEpoch = Ticks(ticks_ - kUnixEpochTicks);
  // Rounding down keeps the time of day positive before 1970: -1 s is the previous day at
  // 23:59:59.
  auto dayStart = std::chrono::floor<days>(sinceEpoch);
  std::chrono::year_month_day date{sys_days(dayStart)};
  std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(sinceEpoch - dayStart)};

  std::tm fields{};
  // std::tm counts years from 1900 and months from 0, so March 2024 is 124 and 2. tm_yday stays 0,
  // so a pattern with %j would need it filled in.
  fields.tm_year = static_cast<int>(date.year()) - 1900;
  fields.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  fields.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  fields.tm_hour = static_cast<int>(clock.hours().count());
  fields.tm_min = static_cast<int>(clock.minutes().count());
  fields.tm_sec = static_cast<int>(clock.seconds().count());
  fields.tm_wday = static_cast<int>(std::chrono::weekday(sys_days(dayStart)).c_encoding());

  std::ostringstream out;
  out.imbue(std::locale());
  out << std::put_time(&fields, pattern);
  return out.str();
}

DateTime DateTime::operator+(Ticks span) const {
  // Saturate rather than overflow: the calendar ends long before int64 does.
  int64_t room = span.count() >= 0 ? kMaxTicks - ticks_ : -ticks_;
  // room is the distance to the calendar's end in the span's direction: 5 ticks plus a span of -8
  // has room -5 and stops at 0.
  int64_t step = span.count() >= 0 ? std::min(span.count(), room) : std::max(span.count(), room);
  return DateTime(ticks_ + step, kind_);
}
