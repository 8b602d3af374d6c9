/*
 * Shared set-up for the board benchmarks: a BenchBoard builds the managers in a headless scene,
 * runs field creation to its end and steps frames until the session's counters stay at zero.
 * MeasureSearch then times a search passed in by the caller. The level profile and slot list are
 * globals, so the code expects one BenchBoard at a time.
 */
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

#include "board/field_assistant.h"
#include "board/slot.h"
#include "content/board_managers.h"
#include "core/level_profile.h"
#include "platform/headless/headless_driver.h"
#include "session/session_assistant.h"

// A 12 x 12 board of the real game on the headless backend, built and at rest.
struct BenchBoard {
  // Declared before the managers, so it is destroyed after them.
  HeadlessDriver driver;
  BoardManagers managers;

  explicit BenchBoard(LevelProfile level = Full()) {
    managers = BuildBoardManagers(driver.scene());
    LevelProfile::main = std::make_shared<LevelProfile>(level);
    SessionAssistant::Reset();
    // The session component is disabled while frames are stepped for CreateField, and enabled
    // again before the board has to settle.
    managers.session->SetEnabled(false);
    RoutineHandle building = managers.field->StartRoutine(managers.field->CreateField());
    driver.StepUntil([&] { return !building.IsRunning(); }, 10000);
    managers.session->SetEnabled(true);
    managers.session->isPlaying = true;
    if (!Settle()) throw std::runtime_error("the board did not come to rest");
  }
  ~BenchBoard() {
    // Globals outlive the board, so they are emptied here for the next benchmark.
    Slot::all.Clear();
    LevelProfile::main = nullptr;
  }

  static LevelProfile Full() {
    LevelProfile level;
    level.width = level.height = LevelProfile::maxSize;
    level.chipCount = 6;
    return level;
  }
  bool Resting() const {
    const SessionAssistant& s = *managers.session;
    return s.animate == 0 && s.matching == 0 && s.gravity == 0;
  }
  // Steps until nothing has moved for a while.
  bool Settle() {
    // Any busy frame sets the count back to zero: 29 quiet frames and one busy one start it
    // afresh.
    int still = 0;
    for (int frame = 0; frame < 60 * 60 && still < 30; ++frame) {
      driver.Step();
      still = Resting() ? still + 1 : 0;
    }
    return still >= 30;
  }
};

// Runs `search` once per iteration; `counter` reports how many results it found on average.
template <class Search>
void MeasureSearch(benchmark::State& state, const char* counter, Search search) {
  size_t found = 0;
  for (auto _ : state) {
    auto results = search();
    found += results.size();
    benchmark::DoNotOptimize(results);
  }
  state.counters[counter] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
