#pragma once

class Engine;
class SdlBackend;

// Runs the game in its window until the player closes it or the game asks to
// end: one engine frame per display refresh, frame times clamped so a stall
// (a dragged window, a slow disk) does not leap the game forward.
class SdlGameLoop {
 public:
  // Longest frame passed to the engine, in seconds.
  static constexpr float kMaxFrameTime = 0.1f;

  // Returns the process's exit status: 0 after a clean end, with the quit
  // hooks run (the profile is written) and the save flushed; 1 when the save
  // could not be written.
  static int Run(Engine& engine, SdlBackend& backend);
};
