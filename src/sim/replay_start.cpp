/*
 * Turns replay file errors into one line on stderr and a result the caller can test, and fills in
 * how a recording starts. The save is copied at the moment of the call, so the call belongs before
 * play changes the store.
 */
#include "sim/replay_start.h"

#include <cstdio>

#include "platform/key_value_store.h"

std::optional<Replay> ReadReplayFile(const std::string& program,
                                     const std::filesystem::path& file) {
  try {
    return Replay::Read(file);
  } catch (const ReplayError& e) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
    return std::nullopt;
  }
}

bool ReplayFileWritable(const std::string& program, const std::filesystem::path& file) {
  try {
    Replay::CheckWritable(file);
    return true;
  } catch (const ReplayError& e) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
    return false;
  }
}

void NoteRecordingStart(Replay& replay, const GameStart& game, int width, int height) {
  const GameOptions& options = game.command.options;
  // The seed comes from the game start and the size from the arguments; only level and adverts are
  // read from the options.
  replay.seed = game.seed;
  replay.level = options.level;
  replay.width = width;
  replay.height = height;
  replay.houseAdverts = options.houseAdverts;
  replay.save = Replay::SaveEntries(*game.store);
}
