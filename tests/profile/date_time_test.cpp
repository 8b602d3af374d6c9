/*
 * Checks the tick arithmetic of DateTime and its conversions between UTC, a zone's wall time and
 * clock instants. The first tests build values straight from tick counts; the later ones install a
 * clock, because Now and the conversions take the zone offset from it. Since == ignores the kind,
 * results whose kind matters are compared through Exactly.
 */
#include "profile/date_time.h"

#include <gtest/gtest.h>

#include "platform/fake_clock.h"
#include "profile_test_fixtures.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {
// Counted in ticks, so 50 * kHour / 60 is 50 minutes; multiplying first keeps the integer division
// exact.
constexpr int64_t kHour = 3600 * DateTime::kTicksPerSecond;

// A zone that moves from UTC+1 to UTC+2 at `change`, like a spring-forward.
class SpringForwardClock : public Clock {
 public:
  explicit SpringForwardClock(Instant change) : change_(change) {}
  Instant UtcNow() const override { return change_; }
  int64_t UtcOffsetSecondsAt(Instant instant) const override {
    // The instant of the change itself already has the new offset.
    return instant < change_ ? 3600 : 7200;
  }

 private:
  Instant change_;
};
}  // namespace

TEST(DateTimeTest, ComparesTicksOnly) {
  EXPECT_EQ(DateTime(500, DateTimeKind::Utc), DateTime(500, DateTimeKind::Local));
  EXPECT_LT(DateTime(499, DateTimeKind::Local), DateTime(500, DateTimeKind::Unspecified));
  EXPECT_EQ(Exactly(DateTime()), Exactly(DateTime(0, DateTimeKind::Unspecified)));
}

// Results are clamped, not wrapped: kMaxTicks - 5 + 10 stops at kMaxTicks and 5 - 10 stops at 0.
// The kind survives the clamp.
TEST(DateTimeTest, ArithmeticStaysInsideTheCalendar) {
  DateTime nearEnd(DateTime::kMaxTicks - 5, DateTimeKind::Local);
  EXPECT_EQ(Exactly(nearEnd + DateTime::Ticks(10)),
            Exactly(DateTime(DateTime::kMaxTicks, DateTimeKind::Local)));
  EXPECT_EQ((DateTime(5, DateTimeKind::Utc) - DateTime::Ticks(10)).ticks(), 0);
  EXPECT_EQ(DateTime(7 * kHour, DateTimeKind::Local) - DateTime(5 * kHour, DateTimeKind::Local),
            DateTime::Ticks(2 * kHour));
}

class DateTimeZoneTest : public FakeClockTest {};

TEST_F(DateTimeZoneTest, LocalTimeIsTheZonesReadingOfTheSameInstant) {
  clock_->SetNow(At(sys_days{2024y / March / 10}, 15min));
  // Five hours west, 00:15 UTC on 10 March reads 19:15 on 9 March, so the date changes too.
  clock_->SetUtcOffsetSeconds(-5 * 3600);

  DateTime utc = DateTime::UtcNow();
  DateTime local = DateTime::Now();
  EXPECT_EQ(Exactly(utc), Exactly(DateTime::FromCivil(2024, 3, 10, 0, 15, 0, DateTimeKind::Utc)));
  EXPECT_EQ(Exactly(local),
            Exactly(DateTime::FromCivil(2024, 3, 9, 19, 15, 0, DateTimeKind::Local)));
  EXPECT_EQ(local.ToInstant(), clock_->UtcNow());
  EXPECT_EQ(Exactly(local.ToUniversalTime()), Exactly(utc));
  EXPECT_EQ(Exactly(utc.ToLocalTime()), Exactly(local));
}

TEST(DateTimeOffsetChangeTest, LocalToUtcUsesTheOffsetInForceAtThatReading) {
  auto change = sys_days{2024y / March / 31} + 1h;
  ScopedClock installed(std::make_shared<SpringForwardClock>(Clock::Instant(change)));
  DateTime changeUtc = DateTime::FromInstant(Clock::Instant(change), DateTimeKind::Utc);

  // 50 minutes after the change in UTC figures is still UTC+1 on the wall:
  // the instant is 10 minutes before the change.
  DateTime before(changeUtc.ticks() + 50 * kHour / 60, DateTimeKind::Local);
  // The change is at 01:00 UTC, so this reads 04:00; at UTC+2 that is 02:00 UTC, one hour after
  // the change.
  DateTime after(changeUtc.ticks() + 3 * kHour, DateTimeKind::Local);
  EXPECT_EQ(before.ToUniversalTime().ticks(), changeUtc.ticks() - 10 * kHour / 60);
  EXPECT_EQ(after.ToUniversalTime().ticks(), changeUtc.ticks() + kHour);
  EXPECT_EQ(before.ToInstant(), Clock::Instant(change - 10min));
}
