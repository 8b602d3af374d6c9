#pragma once

// Size of the screen or window in pixels, and keeping it awake.
class Screen {
 public:
  static int width();
  static int height();
  static bool keepAwake();
  static void SetKeepAwake(bool awake);
};
