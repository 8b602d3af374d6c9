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

// Where a block of text sits along one side of its rectangle for `anchor`: 0 at
// the start (left, bottom), 1 at the end.
constexpr float HorizontalPlace(TextAnchor anchor) {
  return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f;
}
constexpr float VerticalPlace(TextAnchor anchor) {
  return 1.f - static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f;
}
