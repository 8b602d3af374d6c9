#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/common/command_line.h"

class KeyValueStore;

// What both executables do before the game runs: read the command line and
// open the save. `status` is set when the program must end at once (help, a
// wrong flag, a save that cannot be opened) after printing what went wrong.
struct GameStart {
  CommandLine command;
  uint64_t seed = 1;
  std::optional<int> status;
  // The save, installed as the platform's store.
  std::shared_ptr<KeyValueStore> store;
  // The program's name, for its messages.
  std::string program;

  // `fallbackSeed` is used when no --seed is given. With `persistentSave`
  // false and no --data-dir, the save is kept in memory only.
  static GameStart Prepare(int argc, const char* const* argv, uint64_t fallbackSeed,
                           bool persistentSave);
  // Runs the game and returns its exit status; a failure is printed in one
  // line and ends with 1, or with 2 for a level number the game does not have.
  int Run(const std::function<int()>& game) const;
};
