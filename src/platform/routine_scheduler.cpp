#include "platform/routine_scheduler.h"

#include <algorithm>

#include "platform/engine.h"

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (routine.done()) return {};
  auto task = std::allocate_shared<RoutineTask>(ObjectAllocator<RoutineTask>{});
  task->owner = owner;
  task->ownerAlive = owner ? owner->LifeToken() : nullptr;
  task->root = std::move(routine);
  task->leaf = task->root.handle();
  task->root.handle().promise().task = task.get();
  task->startRank = started_++;
  tasks_.push_back(task);
  if (owner) {
    // Ended routines leave the owner's list now and then, so it stays as long as what runs.
    auto& own = owner->routines_;
    if (own.size() >= 8 && (own.size() & (own.size() - 1)) == 0)
      std::erase_if(own, [](const auto& t) { return t->finished; });
    own.push_back(task);
  }
  RoutineHandle handle(task);
  Resume(*task);
  return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  task.running = true;
  task.wait = RoutineWait{};
  task.leaf.resume();
  task.running = false;
  std::exception_ptr failure;
  if (task.leaf && task.leaf.done()) failure = task.leaf.promise().exception;
  if (!failure && task.root.done()) failure = task.root.handle().promise().exception;
  if (task.stopRequested || task.finished) Finish(task);
  if (failure) std::rethrow_exception(failure);
}

void RoutineScheduler::Finish(RoutineTask& task) {
  task.finished = true;
  task.stopRequested = false;
  // Destroying the root frees the nested routines it awaits, innermost last.
  task.root = Routine();
  task.leaf = {};
  task.wait = RoutineWait{};
}

void RoutineScheduler::StopTask(RoutineTask& task) {
  if (task.finished) return;
  // A routine that stops itself is freed once it reaches its next wait.
  if (task.running)
    task.stopRequested = true;
  else
    Finish(task);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (auto task = handle.task().lock()) StopTask(*task);
}

void RoutineScheduler::StopInStartOrder(RoutineTaskList tasks) {
  std::sort(tasks.begin(), tasks.end(),
            [](const auto& a, const auto& b) { return a->startRank < b->startRank; });
  for (auto& task : tasks) StopTask(*task);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  if (!owner) return;
  // A copy: stopping frees coroutine frames, whose clean-up may start routines.
  StopInStartOrder(owner->routines_);
}

void RoutineScheduler::StopAllOn(const GameObject* object) {
  // Only the running are gathered: most objects going (a blast's chips, done
  // shrinking) have none left, and then there is nothing to copy or sort.
  RoutineTaskList tasks;
  for (const auto& component : object->components())
    if (component->IsAlive())
      for (const auto& task : component->routines_)
        if (!task->finished) tasks.push_back(task);
  if (!tasks.empty()) StopInStartOrder(std::move(tasks));
}

bool RoutineScheduler::IsReady(const RoutineTask& task, const TimeState& time) {
  const RoutineWait& wait = task.wait;
  if (wait.frameSet >= time.frameCount) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
    case RoutineWait::Kind::NextFrame:
      return true;
    case RoutineWait::Kind::GameTime:
      return time.time >= wait.target;
    case RoutineWait::Kind::RealTime:
      return time.realtime >= wait.target;
    case RoutineWait::Kind::Until:
      return wait.condition();
    case RoutineWait::Kind::While:
      return !wait.condition();
    case RoutineWait::Kind::WhileBusy:
      return !wait.subjectAlive || !*wait.subjectAlive || !wait.busy(*wait.subject);
    case RoutineWait::Kind::Routine:
      return !wait.other.IsRunning();
  }
  return true;
}

void RoutineScheduler::ResumeReady() {
  // Routines started during this phase have already run their first step.
  // Most routines only wait; the tasks a few turns ahead, then their owners'
  // and their subjects' flags, are fetched while the current ones are looked at.
  constexpr size_t kFetchTask = 8;
  constexpr size_t kFetchOwner = 4;
  const TimeState& time = Engine::Current().time();
  size_t n = tasks_.size();
  for (size_t i = 0; i < n; ++i) {
    if (i + kFetchTask < n) {
      const char* at = reinterpret_cast<const char*>(tasks_[i + kFetchTask].get());
      __builtin_prefetch(at);
      __builtin_prefetch(at + 64);
    }
    if (i + kFetchOwner < n) {
      const RoutineTask& ahead = *tasks_[i + kFetchOwner];
      if (const bool* alive = ahead.ownerAlive.get()) __builtin_prefetch(alive);
      if (const bool* alive = ahead.wait.subjectAlive.get()) __builtin_prefetch(alive);
    }
    RoutineTask& task = *tasks_[i];
    if (task.finished) continue;
    if (!task.ownerAlive || !*task.ownerAlive) {
      Finish(task);
      continue;
    }
    if (IsReady(task, time)) Resume(task);
  }
  Compact();
}

void RoutineScheduler::Compact() {
  std::erase_if(tasks_, [](const auto& task) { return task->finished; });
}

size_t RoutineScheduler::liveCount() const {
  return static_cast<size_t>(
      std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->finished; }));
}
