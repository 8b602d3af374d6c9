#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/level_profile.h"
#include "sim/play_record.h"
#include "sim/sim_options.h"

// One play the run has to make.
struct SimTask {
  int level = 0;
  int play = 0;
  uint64_t seed = 0;
};

// Every play of `levels` × the options' plays, in level and play order, that
// falls in the options' shard.
std::vector<SimTask> SimTasks(const SimOptions& options, const std::vector<int>& levels);

// Plays one task; a stuck play's replay is written to the options' replays folder.
PlayRecord RunTask(const SimTask& task, const SimOptions& options,
                   const std::vector<LevelProfile>& levels);

// Plays `tasks` over `jobs` forked worker processes (in this process when
// `jobs` is 1) and returns their records in level and play order.
// `progress(done)` runs after every record. Throws std::runtime_error when a
// worker fails.
std::vector<PlayRecord> RunTasks(const std::vector<SimTask>& tasks, const SimOptions& options,
                                 const std::vector<LevelProfile>& levels, int jobs,
                                 const std::function<void(size_t)>& progress);
