#pragma once

#include <functional>

class Engine;
class WebBackend;

// Runs the game on the page's animation frames: one engine frame per display
// refresh, frame times clamped so a stall (a tab in the background, a slow
// phone) does not leap the game forward. Returns at once; the page keeps
// calling it. `beforeFrame` runs ahead of each frame.
class WebGameLoop {
 public:
  // Longest frame passed to the engine, in seconds.
  static constexpr float kMaxFrameTime = 0.1f;

  static void Start(Engine& engine, WebBackend& backend, std::function<void()> beforeFrame);
};
