#pragma once

#include "session/session_assistant.h"

// One count of a session activity counter, held by one activity. A count
// raised before the last Reset is not lowered again: the leftovers of a board
// removed in the middle of its activity never drive a counter below zero.
class CounterHold {
 public:
  explicit CounterHold(int SessionAssistant::*counter) : counter_(counter) {}

  bool held() const { return held_; }
  // Raises or lowers the counter once per change; setting the same value does nothing.
  void Set(bool value) {
    if (held_ == value) return;
    held_ = value;
    SessionAssistant* session = SessionAssistant::main;
    if (!session) return;
    if (value) {
      epoch_ = session->resetCount;
      session->*counter_ += 1;
    } else if (epoch_ == session->resetCount) {
      session->*counter_ -= 1;
    }
  }

 private:
  int SessionAssistant::*counter_;
  bool held_ = false;
  int epoch_ = 0;
};
