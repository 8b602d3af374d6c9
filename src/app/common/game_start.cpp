/*
 * Takes the program from its arguments to a state in which the game can run: command line, seed,
 * levels, then the save. Prepare sets a status and returns early when the program should stop, and
 * leaves the status alone on the paths that lead to a game. Run then plays the game under the same
 * exception handling that guarded the loading of the levels.
 */
#include "app/common/game_start.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "app/common/levels_location.h"
#include "app/common/save_location.h"
#include "content/game_scene.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"
#include "platform/sqlite_key_value_store.h"

GameStart GameStart::Prepare(int argc, const char* const* argv, uint64_t fallbackSeed,
                             bool persistentSave) {
  GameStart start;
  start.program = argc > 0 ? std::filesystem::path(argv[0]).filename().string() : "sugar_seeds";
  const std::string& program = start.program;
  start.command = CommandLine::Parse(argc, argv);
  switch (start.command.outcome) {
    case CommandLine::Outcome::Help:
      std::fputs(CommandLine::Usage(program).c_str(), stdout);
      start.status = 0;
      return start;
    case CommandLine::Outcome::Error:
      std::fprintf(stderr, "%s: %s\n%s", program.c_str(), start.command.error.c_str(),
                   CommandLine::Usage(program).c_str());
      start.status = CommandLine::kUsageStatus;
      return start;
    case CommandLine::Outcome::Run:
      break;
  }
  GameOptions& options = start.command.options;
  // The fallback is used only when --seed was not given; an explicit 0 is kept.
  start.seed = options.seed.value_or(fallbackSeed);
  if (!start.command.levelsDirGiven) {
    const std::filesystem::path self = ExecutablePath(argc > 0 ? argv[0] : nullptr);
    options.levelsDir = FindLevelsDir(self);
    // An empty path means no candidate was found; the candidates are then listed again for the
    // message.
    if (options.levelsDir.empty()) {
      std::string looked;
      for (const auto& candidate : LevelsDirCandidates(self))
        looked += (looked.empty() ? "" : ", ") + candidate.string();
      std::fprintf(
          stderr,
          "%s: cannot find the game's levels (looked in %s); give a folder with --levels-dir\n",
          program.c_str(), looked.c_str());
      start.status = 1;
      return start;
    }
  }
  if (auto failed = start.Guarded([&] { start.levels = GameLevels(options); })) {
    start.status = *failed;
    return start;
  }
  // A given --data-dir asks for a save on disk even when the caller wants none by default.
  if (!persistentSave && options.dataDir.empty()) {
    start.store = std::make_shared<MemoryKeyValueStore>();
    KeyValueStore::Install(start.store);
    return start;
  }
  try {
    auto save = std::make_shared<SqliteKeyValueStore>(SaveFile(options.dataDir));
    // Progress that cannot be kept is refused before anything is played.
    if (auto problem = save->WriteProblem())
      throw std::runtime_error("cannot keep progress in the save " + save->path() + ": " +
                               *problem);
    // The store is kept and installed only after the write check has passed, so a refused save
    // never becomes the game's store.
    start.store = std::move(save);
    KeyValueStore::Install(start.store);
  } catch (const std::exception& e) {
    // The save is left as it is; the game does not start without it.
    std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
    start.status = 1;
  }
  return start;
}

std::optional<int> GameStart::Guarded(const std::function<void()>& step) const {
  try {
    step();
    return std::nullopt;
  } catch (const std::invalid_argument& e) {
    // This handler must stand before the general one, since invalid_argument is itself a
    // std::exception. It gives status 2, as for a wrong command line, and other exceptions give 1.
    std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
    return CommandLine::kUsageStatus;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), e.what());
    return 1;
  }
}

int GameStart::Run(const std::function<int()>& game) const {
  int status = 0;
  // The game's own status is returned only if it ends without throwing; otherwise the status from
  // Guarded takes its place.
  if (auto failed = Guarded([&] { status = game(); })) return *failed;
  return status;
}
