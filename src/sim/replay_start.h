#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/common/game_start.h"
#include "sim/replay.h"

// What both programs check of --replay and --record before a run. Each prints
// "program: why" in one line when the file cannot be used; the program then
// ends with the status of a wrong command line.

// The replay in `file`, or none.
std::optional<Replay> ReadReplayFile(const std::string& program, const std::filesystem::path& file);
// Whether a replay can be written to `file` at the end of the run.
bool ReplayFileWritable(const std::string& program, const std::filesystem::path& file);

// Notes in `replay` how the run of `game` starts: its seed, level, screen of
// `width` x `height`, adverts and save. The wall clock is the caller's.
void NoteRecordingStart(Replay& replay, const GameStart& game, int width, int height);
