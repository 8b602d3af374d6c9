#include "profile/packed_date.h"

namespace {
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
constexpr uint64_t kUtcFlag = uint64_t{1} << 62;
constexpr uint64_t kLocalFlag = uint64_t{1} << 63;
constexpr int64_t kTwoTo62 = int64_t{1} << 62;
}  // namespace

namespace PackedDate {

int64_t Encode(const DateTime& time) {
  uint64_t ticks = static_cast<uint64_t>(time.ticks());
  switch (time.kind()) {
    case DateTimeKind::Unspecified:
      return static_cast<int64_t>(ticks);
    case DateTimeKind::Utc:
      return static_cast<int64_t>(ticks | kUtcFlag);
    case DateTimeKind::Local:
      break;
  }
  // A local reading just after year 1 in a zone east of UTC names an instant
  // before year 1; it wraps into the top of the tick range.
  int64_t utc = time.ticks() - DateTime::LocalOffsetTicksAtLocal(time.ticks());
  if (utc < 0) utc += kTwoTo62;
  return static_cast<int64_t>(static_cast<uint64_t>(utc) | kLocalFlag);
}

std::optional<DateTime> Decode(int64_t value) {
  uint64_t bits = static_cast<uint64_t>(value);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  if ((bits & kLocalFlag) == 0) {
    if (ticks > DateTime::kMaxTicks) return std::nullopt;
    return DateTime(ticks, (bits & kUtcFlag) ? DateTimeKind::Utc : DateTimeKind::Unspecified);
  }
  if (ticks > kTwoTo62 - DateTime::kTicksPerDay) ticks -= kTwoTo62;
  int64_t local = ticks + DateTime::LocalOffsetTicksAtUtc(ticks);
  if (local < 0) local += DateTime::kTicksPerDay;
  if (local < 0 || local > DateTime::kMaxTicks) return std::nullopt;
  return DateTime(local, DateTimeKind::Local);
}

}  // namespace PackedDate
