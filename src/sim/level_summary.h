#pragma once

#include <array>
#include <string>
#include <vector>

#include "sim/play_record.h"

// What the plays of one level say about it.
struct LevelSummary {
  int level = 0;
  int plays = 0;
  int wins = 0;
  int stuck = 0;
  double winRate = 0;
  double winLow = 0;  // 95 % interval of the win rate (Wilson)
  double winHigh = 0;
  std::array<int, 4> stars{};  // plays with 0, 1, 2 and 3 stars
  std::string limitKind;       // "moves" or "seconds"
  double usedMedian = 0;
  double usedQ1 = 0;
  double usedQ3 = 0;
  std::array<double, 5> score{};  // percentiles 10, 25, 50, 75, 90
  int shufflePlays = 0;           // plays in which the board was shuffled at least once
  double meanFrames = 0;
};

// One summary per level, in level order.
std::vector<LevelSummary> Summarize(const std::vector<PlayRecord>& records);
// The 95 % Wilson interval of `wins` out of `plays`.
std::pair<double, double> WilsonInterval(int wins, int plays);
// The `p` quantile (0..1) of `values`, linear between ranks.
double Quantile(std::vector<double> values, double p);

std::string SummaryJson(const std::vector<LevelSummary>& levels, const std::string& bot);
std::string SummaryTable(const std::vector<LevelSummary>& levels);
