/*
 * Answers input questions from the current engine's snapshot and keeps no state of its own, so an
 * engine must be current when any of them is asked.
 */
#include "platform/input.h"

#include "platform/engine.h"

namespace {
const InputSnapshot& Now() {
  return Engine::Current().input();
}
size_t Key(KeyCode key) {
  return static_cast<size_t>(key);
}
bool ValidButton(int button) {
  // Checked before indexing, so a button outside 0 to 2 reads as not pressed.
  return button >= 0 && button < 3;
}
}  // namespace

int Input::touchCount() {
  return static_cast<int>(Now().touches.size());
}
Touch Input::GetTouch(int index) {
  const auto& touches = Now().touches;
  // An index out of range, such as 2 with two touches, gives a default Touch.
  if (index < 0 || index >= static_cast<int>(touches.size())) return {};
  return touches[index];
}
bool Input::GetMouseButtonDown(int b) {
  return ValidButton(b) && Now().mouseDown[b];
}
bool Input::GetMouseButton(int b) {
  return ValidButton(b) && Now().mouseHeld[b];
}
bool Input::GetMouseButtonUp(int b) {
  return ValidButton(b) && Now().mouseUp[b];
}
Vector2 Input::mousePosition() {
  return Now().mousePosition;
}
float Input::mouseScrollDelta() {
  return Now().mouseWheel;
}
bool Input::GetKeyDown(KeyCode k) {
  return Now().keyDown[Key(k)];
}
bool Input::GetKey(KeyCode k) {
  return Now().keyHeld[Key(k)];
}
bool Input::GetKeyUp(KeyCode k) {
  return Now().keyUp[Key(k)];
}
bool Input::IsPointerOverUI() {
  return Now().pointerOverUI;
}
