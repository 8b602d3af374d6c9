#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/common/command_line.h"
#include "core/level_profile.h"

class KeyValueStore;

// What both executables do before the game runs: read the command line, read
// the levels and open the save, in that order, so a start refused for its
// levels leaves no save behind. `status` is set when the program must end at
// once (help, a wrong flag, a level refused, a save that cannot be opened or
// written) after printing what went wrong in one line.
struct GameStart {
  CommandLine command;
  uint64_t seed = 1;
  std::optional<int> status;
  // The save, installed as the platform's store.
  std::shared_ptr<KeyValueStore> store;
  // The levels of the options' levels folder, checked against the options' level.
  std::vector<LevelProfile> levels;
  // The program's name, for its messages.
  std::string program;

  // `fallbackSeed` is used when no --seed is given. With `persistentSave`
  // false and no --data-dir, the save is kept in memory only.
  static GameStart Prepare(int argc, const char* const* argv, uint64_t fallbackSeed,
                           bool persistentSave);
  // Runs the game and returns its exit status; a failure is printed in one
  // line and ends with 1, or with 2 for a level number the game does not have.
  int Run(const std::function<int()>& game) const;

 private:
  // Runs `step`; a failure is printed in one line and gives the exit status.
  std::optional<int> Guarded(const std::function<void()>& step) const;
};
