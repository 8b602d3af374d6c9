#pragma once

#include <SDL.h>

#include "platform/input_collector.h"

// Turns SDL's input events into the engine's per-frame input snapshot:
// positions in the renderer's pixels with y up, edges that last one frame.
class SdlInput {
 public:
  // How touches reach the game. On the desktop the game reads the mouse, so a
  // finger acts as the mouse (SDL's own translation) and is not reported twice;
  // a touch platform gets the fingers as touches and no mouse.
  enum class TouchMode { AsMouse, AsTouches };

  explicit SdlInput(TouchMode mode = TouchMode::AsMouse) : mode_(mode) {}

  // Size of the drawing area in pixels and of the window in SDL's window
  // coordinates (they differ on high-density screens).
  void SetScreen(int pixelWidth, int pixelHeight, int windowWidth, int windowHeight);
  // Takes one event into the coming frame; other events are ignored.
  void Handle(const SDL_Event& event);
  // The snapshot of everything since the last one; starts the next frame.
  InputSnapshot TakeSnapshot();
  // Lets go of everything held, as when the window loses focus mid-drag.
  void ReleaseAll();

 private:
  Vector2 FromWindow(float x, float y) const;
  Vector2 FromNormalized(float x, float y) const;
  void Button(int button, bool down);

  TouchMode mode_;
  int pixelWidth_ = 1, pixelHeight_ = 1;
  float scaleX_ = 1, scaleY_ = 1;
  InputCollector input_;
  int nextFingerId_ = 0;  // the game numbers fingers from 0 again once none is down
};
