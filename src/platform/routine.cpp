/*
 * Moves control between nested routines and records what a suspended one waits for. Awaiting a
 * wait builds a RoutineWait, which suspension moves into the task for the scheduler to test.
 * Awaiting an unfinished routine enters the child directly, and its end returns to the parent. The
 * task's leaf follows along, as that is the handle the scheduler resumes.
 */
#include "platform/routine.h"

#include "platform/engine.h"

bool RoutineHandle::IsRunning() const {
  auto task = task_.lock();
  return task && !task->finished;
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto& promise = h.promise();
  if (promise.continuation) {
    // A nested routine ended: its parent carries on in the same frame.
    if (promise.task) promise.task->leaf = Handle::from_address(promise.continuation.address());
    return promise.continuation;
  }
  // The root ended: only the flag is set here, as the scheduler frees the frame after resume()
  // returns.
  if (promise.task) promise.task->finished = true;
  return std::noop_coroutine();
}

void Routine::promise_type::WaitAwaiter::await_suspend(Handle h) {
  RoutineTask* task = h.promise().task;
  if (!task) return;
  task->leaf = h;
  task->wait = std::move(wait);
}

std::coroutine_handle<> Routine::promise_type::NestedAwaiter::await_suspend(Handle parent) {
  auto& childPromise = child.handle().promise();
  // Set before the child runs, so its own waits land in the parent's task.
  childPromise.task = parent.promise().task;
  childPromise.continuation = parent;
  if (childPromise.task) childPromise.task->leaf = child.handle();
  return child.handle();
}

void Routine::promise_type::NestedAwaiter::await_resume() {
  // An empty child never suspends the parent, so the handle may be null here.
  if (child.handle() && child.handle().promise().exception)
    std::rethrow_exception(child.handle().promise().exception);
}

namespace {
Routine::promise_type::WaitAwaiter MakeWait(RoutineWait::Kind kind) {
  Routine::promise_type::WaitAwaiter awaiter;
  awaiter.wait.kind = kind;
  // A wait begun in frame 10 is first tested in frame 11, even one of zero seconds.
  awaiter.wait.frameSet = Engine::Current().time().frameCount;
  return awaiter;
}
}  // namespace

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  return MakeWait(RoutineWait::Kind::NextFrame);
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  auto awaiter = MakeWait(RoutineWait::Kind::GameTime);
  awaiter.wait.target = Engine::Current().time().time + w.seconds;
  return awaiter;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(
    WaitForSecondsRealtime w) {
  auto awaiter = MakeWait(RoutineWait::Kind::RealTime);
  awaiter.wait.target = Engine::Current().time().realtime + w.seconds;
  return awaiter;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  auto awaiter = MakeWait(RoutineWait::Kind::Until);
  awaiter.wait.condition = std::move(w.condition);
  return awaiter;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  auto awaiter = MakeWait(RoutineWait::Kind::While);
  awaiter.wait.condition = std::move(w.condition);
  return awaiter;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhileBusy w) {
  auto awaiter = MakeWait(RoutineWait::Kind::WhileBusy);
  awaiter.wait.subject = w.subject;
  awaiter.wait.busy = w.busy;
  // Without a subject the token stays empty, which IsReady takes as over, so `busy` is not called
  // on null.
  if (w.subject) awaiter.wait.subjectAlive = w.subject->LifeToken();
  return awaiter;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(RoutineHandle other) {
  auto awaiter = MakeWait(RoutineWait::Kind::Routine);
  awaiter.wait.other = std::move(other);
  return awaiter;
}
