#pragma once

#include <array>
#include <vector>

#include "platform/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // pixels, y up, origin bottom-left
  Vector2 deltaPosition;  // movement since the last frame, pixels
  TouchPhase phase = TouchPhase::Began;
};

// The keys the game reads.
enum class KeyCode { B, N, Escape, Count };

// Everything the player did, as seen at the start of one frame.
struct InputSnapshot {
  std::vector<Touch> touches;
  std::array<bool, 3> mouseDown{};  // went down this frame
  std::array<bool, 3> mouseHeld{};  // is down
  std::array<bool, 3> mouseUp{};    // went up this frame
  Vector2 mousePosition;            // pixels, y up
  float mouseWheel = 0;
  bool pointerOverUI = false;  // set by the interface module from the pointer position
  std::array<bool, static_cast<size_t>(KeyCode::Count)> keyDown{};
  std::array<bool, static_cast<size_t>(KeyCode::Count)> keyHeld{};
  std::array<bool, static_cast<size_t>(KeyCode::Count)> keyUp{};
};

// Reads the current frame's input snapshot.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static bool GetMouseButtonUp(int button);
  static Vector2 mousePosition();
  static float mouseScrollDelta();
  static bool GetKeyDown(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  // True when the pointer (mouse or first touch) is over an interface element.
  static bool IsPointerOverUI();
};
