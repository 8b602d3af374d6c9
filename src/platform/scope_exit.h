#pragma once

#include <utility>

// Runs `f` when the scope ends, however it ends: a return, an exception, or a
// routine stopped at one of its waits.
template <class F>
class ScopeExit {
 public:
  explicit ScopeExit(F f) : f_(std::move(f)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;
  ~ScopeExit() { f_(); }

 private:
  F f_;
};
