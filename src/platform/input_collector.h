#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "platform/input.h"

// Gathers what a backend hears between two frames into the engine's input
// snapshot: presses, releases and touch phases last one frame; positions and
// held buttons and keys carry on. The headless and desktop backends both feed one.
class InputCollector {
 public:
  void MoveMouse(Vector2 position);
  void PressMouse(int button);
  // Reported as released this frame even when it was not held.
  void ReleaseMouse(int button);
  bool mouseHeld(int button) const { return mouseHeld_[button]; }
  void ScrollWheel(float delta);
  void PressKey(KeyCode key);
  // Reported as released this frame even when it was not held.
  void ReleaseKey(KeyCode key);
  bool keyHeld(KeyCode key) const { return keyHeld_[static_cast<size_t>(key)]; }

  // A finger goes down at `position`. `source` is the platform's name for the
  // finger and orders the touches in the snapshot; the game sees `fingerId`.
  // A finger of a source already down starts again.
  void BeginTouch(int64_t source, int fingerId, Vector2 position);
  // Moves a finger that is down; an unknown source is ignored.
  void MoveTouch(int64_t source, Vector2 position);
  // Lifts a finger; the snapshot reports it once more, as ended.
  void EndTouch(int64_t source);
  bool hasTouches() const { return !touches_.empty(); }
  // Releases every held button and key and cancels every touch, as when the
  // window loses focus in the middle of a drag.
  void ReleaseAll();

  // Everything since the last snapshot; starts gathering the next frame.
  InputSnapshot TakeSnapshot();

 private:
  struct TouchState {
    Touch touch;
    bool fresh = true;
    bool moved = false;
    bool ended = false;
    bool canceled = false;
  };

  InputSnapshot next_;
  std::array<bool, 3> mouseHeld_{};
  std::array<bool, static_cast<size_t>(KeyCode::Count)> keyHeld_{};
  std::map<int64_t, TouchState> touches_;
};
