#include "platform/headless/headless_backend.h"

InputSnapshot HeadlessBackend::PollInput() {
  InputSnapshot snapshot = next_;
  snapshot.mouseHeld = mouseHeld_;
  snapshot.keyHeld = keyHeld_;
  for (auto it = touches_.begin(); it != touches_.end();) {
    TouchState& t = it->second;
    if (t.ended) {
      t.touch.phase = TouchPhase::Ended;
    } else if (t.fresh) {
      t.touch.phase = TouchPhase::Began;
    } else if (t.moved) {
      t.touch.phase = TouchPhase::Moved;
    } else {
      t.touch.phase = TouchPhase::Stationary;
      t.touch.deltaPosition = {};
    }
    snapshot.touches.push_back(t.touch);
    t.fresh = false;
    t.moved = false;
    t.touch.deltaPosition = {};
    if (t.ended)
      it = touches_.erase(it);
    else
      ++it;
  }
  // Edges last one frame; positions persist.
  next_ = InputSnapshot{};
  next_.mousePosition = snapshot.mousePosition;
  return snapshot;
}

void HeadlessBackend::Present(const FrameOutput& frame) {
  lastFrame_ = frame;
  ++framesPresented_;
  audio_.Add(frame.frame, frame.audio);
  linksOpened_.insert(linksOpened_.end(), frame.linksOpened.begin(), frame.linksOpened.end());
}

void HeadlessBackend::MoveMouse(Vector2 position) {
  next_.mousePosition = position;
}

void HeadlessBackend::PressMouse(int button) {
  next_.mouseDown[button] = true;
  mouseHeld_[button] = true;
}

void HeadlessBackend::ReleaseMouse(int button) {
  next_.mouseUp[button] = true;
  mouseHeld_[button] = false;
}

void HeadlessBackend::ScrollWheel(float delta) {
  next_.mouseWheel += delta;
}

void HeadlessBackend::BeginTouch(int id, Vector2 position) {
  TouchState state;
  state.touch.fingerId = id;
  state.touch.position = position;
  touches_[id] = state;
}

void HeadlessBackend::MoveTouch(int id, Vector2 position) {
  auto it = touches_.find(id);
  if (it == touches_.end()) return;
  Touch& t = it->second.touch;
  t.deltaPosition = t.deltaPosition + (position - t.position);
  t.position = position;
  it->second.moved = true;
}

void HeadlessBackend::EndTouch(int id) {
  if (auto it = touches_.find(id); it != touches_.end()) it->second.ended = true;
}

void HeadlessBackend::PressKey(KeyCode key) {
  next_.keyDown[static_cast<size_t>(key)] = true;
  keyHeld_[static_cast<size_t>(key)] = true;
}

void HeadlessBackend::ReleaseKey(KeyCode key) {
  next_.keyUp[static_cast<size_t>(key)] = true;
  keyHeld_[static_cast<size_t>(key)] = false;
}
