#pragma once

#include <string>
#include <vector>

// `sugar_seeds_headless sim ...`: plays levels with a bot, or merges the CSVs
// of shards, and reports. Returns the exit status: 0, 1 when a play was stuck
// or a run failed, 2 for a wrong command line.
int SimMain(const std::string& program, const std::vector<std::string>& args);
