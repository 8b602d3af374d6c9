#pragma once

// Game time and frame times of the running engine, read once per frame.
class Time {
 public:
  // Game seconds since start; stops at time scale 0.
  static float time();
  // Scaled duration of the last frame.
  static float deltaTime();
  // Duration of the last frame, clamped but not scaled.
  static float unscaledDeltaTime();
  // Real seconds since start, whatever the time scale.
  static float realtimeSinceStartup();
  static float timeScale();
  static void SetTimeScale(float scale);
  // Longest frame the game ever sees; longer frames are clamped to it.
  static float maximumDeltaTime();
  static void SetMaximumDeltaTime(float seconds);
  // Frames stepped so far.
  static long long frameCount();
};

// The engine's copy of the clock values (Time reads it).
struct TimeState {
  double time = 0;
  double realtime = 0;
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float maximumDeltaTime = 1.f / 3.f;
  long long frameCount = 0;

  // Frame phase 2: advances the clocks by a frame of `dt` real seconds.
  void Advance(float dt) {
    float clamped = dt > maximumDeltaTime ? maximumDeltaTime : (dt < 0 ? 0 : dt);
    unscaledDeltaTime = clamped;
    deltaTime = clamped * timeScale;
    time += deltaTime;
    realtime += dt < 0 ? 0 : dt;
    ++frameCount;
  }
};
