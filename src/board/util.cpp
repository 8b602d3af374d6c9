/*
 * Answers questions about board directions from a single table, and adds a wait that runs frame by
 * frame and a clock text. Offsets, straight parts and mirror sides all come from Info, so a side
 * is described in one place.
 */
#include "board/util.h"

#include <cmath>

#include "platform/time.h"

namespace {
struct SideInfo {
  int dx, dy;
  Side horizontal, vertical, mirror;
};

// Top is +1 in y. A straight side has Null for the part it lacks, and a value outside the eight
// sides gives no offset and Null throughout.
SideInfo Info(Side s) {
  switch (s) {
    case Side::Top:
      return {0, 1, Side::Null, Side::Top, Side::Bottom};
    case Side::Bottom:
      return {0, -1, Side::Null, Side::Bottom, Side::Top};
    case Side::Right:
      return {1, 0, Side::Right, Side::Null, Side::Left};
    case Side::Left:
      return {-1, 0, Side::Left, Side::Null, Side::Right};
    case Side::TopRight:
      return {1, 1, Side::Right, Side::Top, Side::BottomLeft};
    case Side::TopLeft:
      return {-1, 1, Side::Left, Side::Top, Side::BottomRight};
    case Side::BottomRight:
      return {1, -1, Side::Right, Side::Bottom, Side::TopLeft};
    case Side::BottomLeft:
      return {-1, -1, Side::Left, Side::Bottom, Side::TopRight};
    default:
      return {0, 0, Side::Null, Side::Null, Side::Null};
  }
}
}  // namespace

int Util::SideOffsetX(Side s) {
  return Info(s).dx;
}
int Util::SideOffsetY(Side s) {
  return Info(s).dy;
}
Side Util::SideHorizontal(Side s) {
  return Info(s).horizontal;
}
Side Util::SideVertical(Side s) {
  return Info(s).vertical;
}
Side Util::MirrorSide(Side s) {
  return Info(s).mirror;
}

Side Util::RotateSide(Side side, int steps) {
  int i = 0;
  while (i < 8 && allSides[i] != side) ++i;
  // The side is not in the list, as with Null, so there is nothing to turn.
  if (i == 8) return Side::Null;
  // The remainder of a negative number is negative in C++, hence the added 8: i = 1 and steps = -3
  // give -2, then 6.
  int j = ((i + steps) % 8 + 8) % 8;
  return allSides[j];
}

// The condition must hold without a break for longer than the delay, as one false frame sets the
// time back to 0. Even a delay of 0 does not end in the first frame, because 0 > 0 is false.
Routine Util::WaitFor(std::function<bool()> condition, float delay) {
  float time = 0;
  for (;;) {
    // Ends only in a frame that saw the condition hold: the caller acts on it at once.
    if (!condition())
      time = 0;
    else if (time > delay)
      co_return;
    else
      time += Time::deltaTime();
    co_await NextFrame{};
  }
}

std::string Util::ToTimerFormat(float t) {
  // Rounds up, so a running clock reaches 00:00 only when no time is left: 0.2 shows 00:01 and
  // 59.2 shows 01:00.
  long long c = static_cast<long long>(std::ceil(t));
  long long m = c / 60;
  // Division cuts towards zero, so -5 gives minute 0; lowering it to -1 leaves 55 seconds, shown
  // as -1:55.
  if (c < 0 && c % 60 != 0) --m;  // floor for negative clocks
  long long s = c - 60 * m;
  std::string minutes = std::to_string(m);
  std::string seconds = std::to_string(s);
  if (minutes.size() < 2) minutes = "0" + minutes;
  if (seconds.size() < 2) seconds = "0" + seconds;
  return minutes + ":" + seconds;
}
