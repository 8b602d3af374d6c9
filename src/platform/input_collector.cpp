/*
 * Sorts backend events into two kinds of state: one-frame edges, wheel travel and the pointer go
 * into next_, while held buttons, held keys and live touches stay in members that outlast a frame.
 * TakeSnapshot joins the two, works out each touch's phase and then resets what belongs to a
 * single frame. A press and release between two snapshots thus shows as both down and up, with
 * held already false.
 */
#include "platform/input_collector.h"

#include <iterator>

void InputCollector::MoveMouse(Vector2 position) {
  next_.mousePosition = position;
}

void InputCollector::PressMouse(int button) {
  next_.mouseDown[button] = true;
  mouseHeld_[button] = true;
}

void InputCollector::ReleaseMouse(int button) {
  next_.mouseUp[button] = true;
  mouseHeld_[button] = false;
}

void InputCollector::ScrollWheel(float delta) {
  next_.mouseWheel += delta;
}

void InputCollector::PressKey(KeyCode key) {
  next_.keyDown[static_cast<size_t>(key)] = true;
  keyHeld_[static_cast<size_t>(key)] = true;
}

void InputCollector::ReleaseKey(KeyCode key) {
  next_.keyUp[static_cast<size_t>(key)] = true;
  keyHeld_[static_cast<size_t>(key)] = false;
}

void InputCollector::BeginTouch(int64_t source, int fingerId, Vector2 position) {
  TouchState state;
  state.touch.fingerId = fingerId;
  state.touch.position = position;
  touches_[source] = state;
}

void InputCollector::MoveTouch(int64_t source, Vector2 position) {
  auto it = touches_.find(source);
  if (it == touches_.end()) return;
  Touch& t = it->second.touch;
  // Summed rather than overwritten, so several moves in one frame report their total: x going 10,
  // 13, 18 gives 3 + 5 = 8.
  t.deltaPosition = t.deltaPosition + (position - t.position);
  t.position = position;
  it->second.moved = true;
}

void InputCollector::EndTouch(int64_t source) {
  if (auto it = touches_.find(source); it != touches_.end()) it->second.ended = true;
}

void InputCollector::ReleaseAll() {
  for (size_t b = 0; b < mouseHeld_.size(); ++b)
    if (mouseHeld_[b]) ReleaseMouse(static_cast<int>(b));
  for (size_t k = 0; k < keyHeld_.size(); ++k)
    if (keyHeld_[k]) ReleaseKey(static_cast<KeyCode>(k));
  for (auto& [source, state] : touches_) {
    // TakeSnapshot erases a touch on `ended` alone; `canceled` only changes the phase it reports
    // last.
    state.ended = true;
    state.canceled = true;
  }
}

InputSnapshot InputCollector::TakeSnapshot() {
  InputSnapshot snapshot = next_;
  snapshot.mouseHeld = mouseHeld_;
  snapshot.keyHeld = keyHeld_;
  for (auto it = touches_.begin(); it != touches_.end();) {
    TouchState& t = it->second;
    // The first match wins: a finger that lands and moves within one frame is Began, and one that
    // lands and lifts is Ended without ever being Began.
    t.touch.phase = t.canceled ? TouchPhase::Canceled
                    : t.ended  ? TouchPhase::Ended
                    : t.fresh  ? TouchPhase::Began
                    : t.moved  ? TouchPhase::Moved
                               : TouchPhase::Stationary;
    snapshot.touches.push_back(t.touch);
    t.fresh = false;
    t.moved = false;
    t.touch.deltaPosition = {};
    it = t.ended ? touches_.erase(it) : std::next(it);
  }
  // Edges last one frame; positions persist.
  next_ = InputSnapshot{};
  next_.mousePosition = snapshot.mousePosition;
  return snapshot;
}
