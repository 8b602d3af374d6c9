#pragma once

#include <memory>
#include <vector>

#include "platform/routine.h"

class GameObject;
struct TimeState;

// Resumes started routines once per frame, in the order they were started.
class RoutineScheduler {
 public:
  // Runs `routine` at once up to its first wait and keeps it if it did not end.
  RoutineHandle Start(Component* owner, Routine routine);
  // Stops one routine; a routine may stop itself.
  void Stop(const RoutineHandle& handle);
  // Stops every routine started by `owner`.
  void StopAllOf(const Component* owner);
  // Stops every routine whose owner lives on `object`.
  void StopAllOn(const GameObject* object);
  // Resumes the routines whose waits are over (frame phase 5).
  void ResumeReady();
  size_t liveCount() const;

 private:
  void Resume(RoutineTask& task);
  static bool IsReady(const RoutineTask& task, const TimeState& time);
  void Finish(RoutineTask& task);
  void StopTask(RoutineTask& task);
  void Compact();

  // Stops `tasks` in the order they were started.
  void StopInStartOrder(RoutineTaskList tasks);

  std::vector<std::shared_ptr<RoutineTask>> tasks_;
  uint64_t started_ = 0;
};
