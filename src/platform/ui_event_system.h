#pragma once

#include <vector>

#include "platform/input.h"
#include "platform/ref.h"

class GameObject;
class RenderRegistry;
class UILayout;
class UISelectable;

// The interface's input handling, run in frame phase 1 before the game sees
// the input: marks whether the pointer is over the interface and turns
// presses, drags and releases into control events (button clicks, slider
// drags), so game code sees their effects in the same frame's Update.
//
// The pointers are the mouse (primary button) and every touch; "over the
// interface" looks at the mouse and the first touch. The mouse counts only
// once it has moved or a button was used, so a touch-only device's idle
// mouse at the corner never covers anything. A touch that begins and ends
// within one frame is a tap.
class UIEventSystem {
 public:
  // Reads `input` and sets its pointerOverUI; `layout` is brought up to date for it.
  void Process(InputSnapshot& input, RenderRegistry& registry, UILayout& layout);

  // The topmost interface object catching the pointer at a screen point now, or nullptr.
  static GameObject* RaycastAt(Vector2 screenPoint);
  // The control a press on `hit` goes to: the nearest enabled one at or above it.
  static UISelectable* ControlOf(GameObject* hit);

 private:
  struct Pointer {
    int id = 0;
    Ref<UISelectable> pressed;
  };
  enum class Action { Down, Drag, Up, Cancel };
  struct Event {
    int pointer;
    Action action;
    Vector2 position;
    Ref<GameObject> hit;
  };

  void Queue(int id, Action action, Vector2 position, GameObject* hit);
  void Dispatch(const Event& event);
  Pointer* Find(int id);

  std::vector<Pointer> pointers_;
  std::vector<Event> events_;
  bool mouseSeen_ = false;
  Vector2 lastMouse_;
};
