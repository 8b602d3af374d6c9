/*
 * Groups per-play records by level, reduces each group to counts, rates and quantiles, and prints
 * the result as JSON or as a fixed-width text table. Summarize does the reduction, taking the win
 * interval from WilsonInterval and the medians, quartiles and score percentiles from Quantile.
 * SummaryJson and SummaryTable compute no statistics of their own and keep the order of the
 * summaries they are given.
 */
#include "sim/level_summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>

std::pair<double, double> WilsonInterval(int wins, int plays) {
  if (plays <= 0) return {0, 1};
  constexpr double z = 1.959963984540054;
  const double n = plays;
  const double p = wins / n;
  const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
  const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

// Works on its own copy because it sorts. The rank is a fractional index: for 10, 20, 30, 40 and p
// = 0.25 it is 0.75, so the result is 10 + 10 * 0.75 = 17.5. No values give 0.
double Quantile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const double rank = p * static_cast<double>(values.size() - 1);
  const size_t below = static_cast<size_t>(std::floor(rank));
  // At p = 1 the lower index is already the last one, so the upper one is held there.
  const size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (values[above] - values[below]) * (rank - static_cast<double>(below));
}

std::vector<LevelSummary> Summarize(const std::vector<PlayRecord>& records) {
  // The map puts the levels in order. A level enters it only with its first play, so s.plays is at
  // least 1 in the divisions below.
  std::map<int, std::vector<const PlayRecord*>> byLevel;
  for (const PlayRecord& r : records) byLevel[r.level].push_back(&r);
  std::vector<LevelSummary> out;
  for (const auto& [level, plays] : byLevel) {
    LevelSummary s;
    s.level = level;
    s.plays = static_cast<int>(plays.size());
    std::vector<double> used, score;
    double frames = 0;
    for (const PlayRecord* r : plays) {
      s.wins += r->result == "win";
      s.stuck += r->result == "stuck";
      // The clamp keeps the index inside the four star counters.
      s.stars[static_cast<size_t>(std::clamp(r->stars, 0, 3))] += 1;
      s.shufflePlays += r->shuffles > 0;
      s.limitKind = r->limitKind;
      // Stuck plays stay out of the used quantiles but still count in plays, winRate, score and
      // meanFrames. If every play of a level is stuck, the used quantiles are 0.
      if (r->result != "stuck") used.push_back(r->used);
      score.push_back(r->score);
      frames += r->frames;
    }
    s.winRate = static_cast<double>(s.wins) / s.plays;
    std::tie(s.winLow, s.winHigh) = WilsonInterval(s.wins, s.plays);
    s.usedMedian = Quantile(used, 0.5);
    s.usedQ1 = Quantile(used, 0.25);
    s.usedQ3 = Quantile(used, 0.75);
    // The order must match the p10 to p90 labels in SummaryJson and the indices 0, 2 and 4 in
    // SummaryTable.
    const double ps[] = {0.1, 0.25, 0.5, 0.75, 0.9};
    for (size_t i = 0; i < s.score.size(); ++i) s.score[i] = Quantile(score, ps[i]);
    s.meanFrames = frames / s.plays;
    out.push_back(s);
  }
  return out;
}

std::string SummaryJson(const std::vector<LevelSummary>& levels, const std::string& bot) {
  nlohmann::json j{{"bot", bot}, {"levels", nlohmann::json::array()}};
  for (const LevelSummary& s : levels)
    j["levels"].push_back(
        {{"level", s.level},
         {"plays", s.plays},
         {"wins", s.wins},
         {"stuck", s.stuck},
         {"winRate", s.winRate},
         {"winRate95", {s.winLow, s.winHigh}},
         {"stars", s.stars},
         {"used",
          {{"unit", s.limitKind}, {"median", s.usedMedian}, {"q1", s.usedQ1}, {"q3", s.usedQ3}}},
         {"score",
          {{"p10", s.score[0]},
           {"p25", s.score[1]},
           {"p50", s.score[2]},
           {"p75", s.score[3]},
           {"p90", s.score[4]}}},
         {"shufflePlays", s.shufflePlays},
         {"meanFrames", s.meanFrames}});
  return j.dump(2) + "\n";
}

std::string SummaryTable(const std::vector<LevelSummary>& levels) {
  std::string out =
      "level  plays   win%   95% interval  stars 0/1/2/3     used (median, q1-q3)     "
      "score p10 / p50 / p90  shuffled  frames  stuck\n";
  char line[256];
  for (const LevelSummary& s : levels) {
    char stars[32], used[48];
    std::snprintf(stars, sizeof stars, "%d/%d/%d/%d", s.stars[0], s.stars[1], s.stars[2],
                  s.stars[3]);
    std::snprintf(used, sizeof used, "%.0f %s (%.0f-%.0f)", s.usedMedian, s.limitKind.c_str(),
                  s.usedQ1, s.usedQ3);
    std::snprintf(line, sizeof line,
                  "%5d  %5d  %5.1f  %5.1f-%5.1f   %-16s  %-23s  %6.0f / %6.0f / %6.0f  %8d  %6.0f  "
                  "%5d\n",
                  s.level, s.plays, 100 * s.winRate, 100 * s.winLow, 100 * s.winHigh, stars, used,
                  s.score[0], s.score[2], s.score[4], s.shufflePlays, s.meanFrames, s.stuck);
    out += line;
  }
  return out;
}
