/*
 * Checks the single 64-bit number in which a date-time and its kind are stored. One table is run
 * through Encode and Decode both ways, a second feeds Decode numbers that are out of range, and
 * the last test changes the zone between writing and reading. Local times are stored as UTC, so
 * the fake clock's offset has to be set before either call.
 */
#include "profile/packed_date.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/fake_clock.h"
#include "profile_test_fixtures.h"

using namespace std::chrono;
using namespace std::chrono_literals;

namespace {
struct PackedCase {
  const char* what;
  DateTime time;
  int64_t utcOffsetSeconds;
  int64_t packed;
};

// The kind sits in the top two bits and the ticks in the 62 below. The UTC row is 2^62 +
// 638396640000000000; local rows start from -2^63 instead. In the last row 00:30 at UTC+1 is 30
// minutes before year 1 in UTC, so -18000000000 ticks wrap to 2^62 - 18000000000.
const PackedCase kPackedCases[] = {
    {"zero date-time", DateTime(), 0, 0},
    {"unspecified keeps its ticks", DateTime(123456789, DateTimeKind::Unspecified), 0, 123456789},
    {"UTC 2024-01-01", DateTime::FromCivil(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc), 0,
     5250082658427387904},
    {"local 2024-01-01 00:30 at UTC+0",
     DateTime::FromCivil(2024, 1, 1, 0, 30, 0, DateTimeKind::Local), 0, -8584975378854775808},
    {"local 2024-01-01 00:30 at UTC+2 is stored as 22:30 UTC",
     DateTime::FromCivil(2024, 1, 1, 0, 30, 0, DateTimeKind::Local), 2 * 3600,
     -8584975450854775808},
    {"local reading just after year 1, east of UTC, wraps below zero",
     DateTime::FromCivil(1, 1, 1, 0, 30, 0, DateTimeKind::Local), 3600, -4611686036427387904},
};

class PackedDateTest : public FakeClockTest, public ::testing::WithParamInterface<PackedCase> {};

TEST_P(PackedDateTest, EncodesAndDecodesTheStoredNumber) {
  const PackedCase& c = GetParam();
  SCOPED_TRACE(c.what);
  clock_->SetUtcOffsetSeconds(c.utcOffsetSeconds);
  EXPECT_EQ(PackedDate::Encode(c.time), c.packed);
  auto decoded = PackedDate::Decode(c.packed);
  ASSERT_TRUE(decoded.has_value());
  // Plain == would pass even if the kind were lost.
  EXPECT_EQ(Exactly(*decoded), Exactly(c.time));
}

INSTANTIATE_TEST_SUITE_P(StoredNumbers, PackedDateTest, ::testing::ValuesIn(kPackedCases));

// GoogleTest finds this by argument type and prints the text in place of the raw bytes.
void PrintTo(const PackedCase& c, std::ostream* out) {
  *out << c.what;
}

// Stored numbers that only the reader meets: no write produces them.
struct ReadCase {
  const char* what;
  int64_t packed;
  int64_t utcOffsetSeconds;
  std::optional<DateTime> read;  // empty: the read must fail
};

void PrintTo(const ReadCase& c, std::ostream* out) {
  *out << c.what;
}

class PackedDateReadTest : public FakeClockTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(PackedDateReadTest, ReadsOrRefusesStoredNumbers) {
  clock_->SetUtcOffsetSeconds(GetParam().utcOffsetSeconds);
  auto read = PackedDate::Decode(GetParam().packed);
  // Stops here on a mismatch, so the expected value below is there whenever the read gave one.
  ASSERT_EQ(read.has_value(), GetParam().read.has_value());
  if (read) {
    EXPECT_EQ(Exactly(*read), Exactly(*GetParam().read));
  }
}

// The first three are one tick past the last valid one, for each kind. The fourth is -1 hour: 24 -
// 1 gives 23:00. The last is -23 hours in UTC, -37 at UTC-14, and still -13 after the added day,
// so it is refused.
INSTANTIATE_TEST_SUITE_P(
    ReaderOnly, PackedDateReadTest,
    ::testing::Values(ReadCase{"unspecified after 9999-12-31", 3155378976000000000, 0,
                               std::nullopt},
                      ReadCase{"UTC after 9999-12-31", 7767064994427387904, 0, std::nullopt},
                      ReadCase{"local after 9999-12-31", -6067993060854775808, 0, std::nullopt},
                      ReadCase{"local an hour before year 1 gets a day added", -4611686054427387904,
                               0, DateTime::FromCivil(1, 1, 1, 23, 0, 0, DateTimeKind::Local)},
                      ReadCase{"local before year 1 even after the added day", -4611686846427387904,
                               -14 * 3600, std::nullopt}));

class PackedDateZoneTest : public FakeClockTest {};

TEST_F(PackedDateZoneTest, LocalTimeReadInAnotherZoneIsTheSameInstant) {
  clock_->SetNow(At(sys_days{2024y / June / 1}, 12h + 5min));
  clock_->SetUtcOffsetSeconds(2 * 3600);
  // 14:05 local plus 30 minutes is 14:35 at UTC+2, or 12:35 UTC; read at UTC-7 that becomes 05:35.
  DateTime due = DateTime::Now() + DateTime::Ticks(30min);
  int64_t packed = PackedDate::Encode(due);

  clock_->SetUtcOffsetSeconds(-7 * 3600);
  auto read = PackedDate::Decode(packed);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->kind(), DateTimeKind::Local);
  EXPECT_EQ(read->ToInstant(), clock_->UtcNow() + 30min);
  EXPECT_EQ(Exactly(*read),
            Exactly(DateTime::FromCivil(2024, 6, 1, 5, 35, 0, DateTimeKind::Local)));
}
}  // namespace
