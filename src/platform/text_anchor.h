#pragma once

// Which point of a block of text sits at its anchor point (world text), or
// where the block sits inside its rectangle (interface text).
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// How the lines of a block of text line up with each other.
enum class TextAlignment { Left, Center, Right };

// The line alignment that matches the horizontal part of an anchor.
constexpr TextAlignment AlignmentOf(TextAnchor anchor) {
  switch (static_cast<int>(anchor) % 3) {
    case 0:
      return TextAlignment::Left;
    case 1:
      return TextAlignment::Center;
    default:
      return TextAlignment::Right;
  }
}
