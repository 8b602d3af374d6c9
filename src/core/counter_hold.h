#pragma once

#include "core/session_state.h"

// One count of a session activity counter, held by one activity and given
// back when the holder goes, however it ends. A count raised before the last
// Reset is not lowered again: the leftovers of a board removed in the middle
// of its activity never drive a counter below zero.
class CounterHold {
 public:
  explicit CounterHold(int SessionState::*counter) : counter_(counter) {}
  CounterHold(const CounterHold&) = delete;
  CounterHold& operator=(const CounterHold&) = delete;
  ~CounterHold() { Set(false); }

  bool held() const { return held_; }
  // Raises or lowers the counter once per change; setting the same value does nothing.
  void Set(bool value) {
    if (held_ == value) return;
    held_ = value;
    SessionState* session = SessionState::main;
    if (!session) return;
    if (value) {
      epoch_ = session->resetCount;
      session->*counter_ += 1;
    } else if (epoch_ == session->resetCount) {
      session->*counter_ -= 1;
    }
  }

 private:
  int SessionState::*counter_;
  bool held_ = false;
  int epoch_ = 0;
};
