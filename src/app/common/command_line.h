#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/game_options.h"

// The game's command line, read into GameOptions.
struct CommandLine {
  enum class Outcome {
    Run,   // start the game with `options`
    Help,  // print the usage and stop
    Error  // print `error` and the usage, stop with status 2
  };
  Outcome outcome = Outcome::Run;
  GameOptions options;
  // --levels-dir was given; else the game looks for its levels (levels_location.h).
  bool levelsDirGiven = false;
  std::string error;  // names the argument that is wrong and why
  // --record: write the run's replay here; --replay: play this replay instead.
  std::filesystem::path record;
  std::filesystem::path replay;

  // Reads the arguments after the program name.
  static CommandLine Parse(const std::vector<std::string>& args);
  static CommandLine Parse(int argc, const char* const* argv);
  // The usage text of `program`.
  static std::string Usage(std::string_view program);
  // Exit status for a wrong command line.
  static constexpr int kUsageStatus = 2;
};
