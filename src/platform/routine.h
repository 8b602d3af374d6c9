#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/coroutine_compat.h"
#include "platform/object_memory.h"
#include "platform/ref.h"

// Routines: behaviour that spans frames, written as C++20 coroutines.
//
//   Routine Blink() {
//     for (int i = 0; i < 3; ++i) { Flash(); co_await WaitForSeconds{0.2f}; }
//   }
//   StartRoutine(Blink());          // runs at once up to its first wait
//   co_await Blink();               // inside another routine: runs it to its end
//
// A started routine belongs to the component that started it and dies with its
// object; the scheduler resumes it once per frame when its wait is over.

class Component;
struct RoutineTask;

// Started routines held by a component or being stopped together, in the
// objects' memory like the components themselves.
using RoutineTaskList = ObjectVector<std::shared_ptr<RoutineTask>>;

// Resume on the next frame.
struct NextFrame {};
// Resume once this many seconds of game time have passed (stops at time scale 0).
struct WaitForSeconds {
  float seconds;
};
// Resume once this many seconds of real time have passed (ignores the time scale).
struct WaitForSecondsRealtime {
  float seconds;
};
// Resume in the first frame, from the next one on, in which `condition` holds.
// GCC 12 destroys the temporaries of a co_await operand twice: a condition
// capturing anything with a destructor (a Ref, a string) must be made in a
// named local first (`WaitUntil w{...}; co_await std::move(w);`).
struct WaitUntil {
  std::function<bool()> condition;
};
// Resume in the first frame, from the next one on, in which `condition` no longer holds.
struct WaitWhile {
  std::function<bool()> condition;
};
// Resume in the first frame, from the next one on, in which `busy(*subject)` no
// longer holds or `subject` is gone. The scheduler asks a plain function, so a
// wait on something many routines watch (a clip playing out) stays cheap.
struct WaitWhileBusy {
  const Object* subject;
  bool (*busy)(const Object& subject);
};

// A handle to a started routine: tells whether it still runs, can be waited
// on (`co_await handle`) and stopped. Copies refer to the same routine.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task_(std::move(task)) {}
  // True while the routine has neither ended nor been stopped.
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  const std::weak_ptr<RoutineTask>& task() const { return task_; }

 private:
  std::weak_ptr<RoutineTask> task_;
};

// What a suspended routine waits for. Checked once per frame by the scheduler.
struct RoutineWait {
  enum class Kind { None, NextFrame, GameTime, RealTime, Until, While, WhileBusy, Routine };
  // What the scheduler asks every frame comes first.
  Kind kind = Kind::None;
  long long frameSet = 0;           // the frame in which the wait began; never resumed in it
  double target = 0;                // game or real time to reach
  const Object* subject = nullptr;  // WhileBusy: what is asked, while it lives
  bool (*busy)(const Object&) = nullptr;
  std::shared_ptr<bool> subjectAlive;
  std::function<bool()> condition;
  RoutineHandle other;
};

// The coroutine type of every routine. Move-only: exactly one owner can resume it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RoutineTask* task = nullptr;           // the started routine this frame belongs to
    std::coroutine_handle<> continuation;  // the routine that awaits this nested one
    std::exception_ptr exception;

    // A blast starts a routine for every chip and effect: their frames come
    // from the objects' memory and go back to it when they end.
    static void* operator new(std::size_t size) { return ObjectMemory::Allocate(size); }
    static void operator delete(void* frame, std::size_t size) noexcept {
      ObjectMemory::Release(frame, size);
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }

    struct WaitAwaiter {
      RoutineWait wait;
      bool await_ready() { return false; }
      void await_suspend(Handle h);
      void await_resume() {}
    };
    struct NestedAwaiter;

    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);
    WaitAwaiter await_transform(WaitWhileBusy w);
    WaitAwaiter await_transform(RoutineHandle other);
    NestedAwaiter await_transform(Routine&& child);
    template <class T>
    std::suspend_never await_transform(T&&) {
      static_assert(!std::is_same_v<std::remove_cvref_t<T>, Routine>,
                    "a Routine is move-only: write co_await std::move(r), or co_await the call "
                    "that makes it, or StartRoutine(std::move(r)) and co_await the handle");
      static_assert(std::is_same_v<std::remove_cvref_t<T>, Routine>,
                    "routines wait only on NextFrame, WaitForSeconds, WaitForSecondsRealtime, "
                    "WaitUntil, WaitWhile, WaitWhileBusy, a RoutineHandle or a nested Routine");
      return {};
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaiting a nested routine starts it at once and resumes the parent when it ends.
struct Routine::promise_type::NestedAwaiter {
  Routine child;
  bool await_ready() { return child.done(); }
  std::coroutine_handle<> await_suspend(Handle parent);
  void await_resume();
};

inline Routine::promise_type::NestedAwaiter Routine::promise_type::await_transform(
    Routine&& child) {
  return NestedAwaiter{std::move(child)};
}

// A started routine: owned by the scheduler, belongs to a component.
// What the scheduler reads of every routine every frame comes first, together.
struct RoutineTask {
  bool running = false;        // inside resume right now
  bool finished = false;       // ended or stopped
  bool stopRequested = false;  // stopped while running: freed once it suspends
  std::shared_ptr<bool> ownerAlive;
  Routine root;
  std::coroutine_handle<Routine::promise_type> leaf;  // innermost running nested routine
  RoutineWait wait;
  Component* owner = nullptr;
  uint64_t startRank = 0;  // rises with each start, so stops keep the start order
};
