/*
 * Stands in for a window: injected input gathers in a collector until PollInput takes a snapshot,
 * and Present keeps the latest frame while adding its sounds and links to records that run on
 * across frames.
 */
#include "platform/headless/headless_backend.h"

InputSnapshot HeadlessBackend::PollInput() {
  return input_.TakeSnapshot();
}

void HeadlessBackend::Present(FrameOutput& frame) {
  lastFrame_.frame = frame.frame;
  // Swapping saves copying the list; the caller gets the previous frame's list back in exchange,
  // so it must not count on its own items afterwards.
  lastFrame_.drawList.swap(frame.drawList);
  lastFrame_.audio = frame.audio;
  lastFrame_.linksOpened = frame.linksOpened;
  ++framesPresented_;
  audio_.Add(frame.frame, frame.audio);
  linksOpened_.insert(linksOpened_.end(), frame.linksOpened.begin(), frame.linksOpened.end());
}

void HeadlessBackend::MoveMouse(Vector2 position) {
  input_.MoveMouse(position);
}

void HeadlessBackend::PressMouse(int button) {
  input_.PressMouse(button);
}

void HeadlessBackend::ReleaseMouse(int button) {
  input_.ReleaseMouse(button);
}

void HeadlessBackend::ScrollWheel(float delta) {
  input_.ScrollWheel(delta);
}

// A test's finger is known to the game by the same number.
void HeadlessBackend::BeginTouch(int id, Vector2 position) {
  input_.BeginTouch(id, id, position);
}

void HeadlessBackend::MoveTouch(int id, Vector2 position) {
  input_.MoveTouch(id, position);
}

void HeadlessBackend::EndTouch(int id) {
  input_.EndTouch(id);
}

void HeadlessBackend::PressKey(KeyCode key) {
  input_.PressKey(key);
}

void HeadlessBackend::ReleaseKey(KeyCode key) {
  input_.ReleaseKey(key);
}
