#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The simulator's command line: `sugar_seeds_headless sim [options]`.
struct SimOptions {
  std::vector<int> levels;  // empty: every level
  int plays = 100;
  uint64_t seed = 1;
  int jobs = 0;  // 0: one per core
  std::string bot = "greedy";
  std::filesystem::path csv, json, chart;
  std::filesystem::path replays = ".";  // where the replays of stuck plays go
  std::filesystem::path levelsDir;      // empty: the game's levels
  int shardIndex = 1;
  int shardCount = 1;
  bool merge = false;
  std::vector<std::filesystem::path> mergeInputs;
  int maxFrames = 60 * 60 * 15;
  float thinkSeconds = 1.f;

  bool help = false;
  std::string error;  // set for a wrong command line; names the argument

  static SimOptions Parse(const std::vector<std::string>& args);
  static std::string Usage(const std::string& program);
  // A level list such as "1-5,8,10-12"; false with `error` set otherwise.
  static bool ParseLevels(const std::string& text, std::vector<int>& levels, std::string& error);
  // The seed of play `play` of level `level` in a run seeded with `seed`.
  static uint64_t PlaySeed(uint64_t seed, int level, int play);
};
