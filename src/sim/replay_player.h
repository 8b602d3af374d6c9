#pragma once

#include <memory>
#include <vector>

#include "content/game_options.h"
#include "core/level_profile.h"
#include "platform/fake_clock.h"
#include "sim/replay.h"

// The options a replay's game starts with: `base` (its level files) with the
// replay's level, screen and adverts.
GameOptions ReplayOptions(const Replay& replay, GameOptions base);
// Installs the save and the wall clock the recorded run started with; the
// clock is advanced by the caller frame by frame.
std::shared_ptr<FakeClock> InstallReplayStart(const Replay& replay);
// The wall clock alone: a recorded run keeps its clock in step with its frames
// from the instant it started, as its replay will.
std::shared_ptr<FakeClock> InstallReplayClock(const Replay& replay);

// Moves `clock` on by each frame's length at the end of every frame of `engine`.
void AdvanceClockWithFrames(Engine& engine, std::shared_ptr<FakeClock> clock);

// Plays `replay` again without a window, as fast as it goes, and returns how
// it ended; `standstill`, when given, is told what the game stood on at the
// end of a replay that ends before a result page.
Replay::End PlayBackHeadless(const Replay& replay, const GameOptions& base,
                             const std::vector<LevelProfile>& levels,
                             std::string* standstill = nullptr);
