#pragma once

#include <array>
#include <functional>
#include <string>

#include "core/side.h"
#include "platform/math.h"
#include "platform/routine.h"

// Side arithmetic, the neighbourhood scan orders, and small shared helpers.
class Util {
 public:
  // Clockwise from Top; the rotation order of RotateSide.
  static constexpr std::array<Side, 8> allSides{Side::Top,         Side::TopRight, Side::Right,
                                                Side::BottomRight, Side::Bottom,   Side::BottomLeft,
                                                Side::Left,        Side::TopLeft};
  static constexpr std::array<Side, 4> straightSides{Side::Top, Side::Bottom, Side::Right,
                                                     Side::Left};
  static constexpr std::array<Side, 4> slantedSides{Side::TopLeft, Side::TopRight,
                                                    Side::BottomRight, Side::BottomLeft};
  // A status line shown by a label.
  static inline std::string waitingStatus;

  static int SideOffsetX(Side s);
  static int SideOffsetY(Side s);
  static Side SideHorizontal(Side s);
  static Side SideVertical(Side s);
  static Side MirrorSide(Side s);
  // Rotation by `steps` eighth-turns, positive clockwise.
  static Side RotateSide(Side side, int steps);
  // Ends once `condition` has held without interruption for longer than `delay` seconds.
  static Routine WaitFor(std::function<bool()> condition, float delay);
  // Minutes and seconds, "mm:ss", rounding up to a whole second.
  static std::string ToTimerFormat(float t);
  static Vector2 Vector3to2(Vector3 v) { return {v.x, v.y}; }
};

class EasingFunctions {
 public:
  static float easeInOutQuad(float t) { return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1; }
};
