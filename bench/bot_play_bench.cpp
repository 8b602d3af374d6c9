// Headless frames of a whole level played by a bot through the real input
// path on a default 9 x 9 board of 30 moves: frames per play, microseconds per
// frame and frames per second, over several seeds (the median of each is shown).
//
//   bot_play_bench [plays] [--no-draw]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

#include "game_bench.h"

namespace {
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  int plays = 7;
  bool drawn = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-draw") == 0)
      drawn = false;
    else
      plays = std::max(1, std::atoi(argv[i]));
  }
  std::vector<double> perFrame, stepOnly, frames;
  for (int play = 0; play < plays; ++play) {
    const auto start = std::chrono::steady_clock::now();
    long long frameCount = 0;
    double stepping = 0;
    std::string end;
    {
      GameBot bot(1000 + play, drawn);
      if (!bot.PlayLevel()) {
        std::fprintf(stderr, "play %d did not reach the end of the level (page %s)\n", play,
                     bot.Page().c_str());
        return 1;
      }
      frameCount = static_cast<long long>(bot.frameTimes.size());
      end = bot.Page();
      for (double t : bot.frameTimes) stepping += t;
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    perFrame.push_back(us / static_cast<double>(frameCount));
    stepOnly.push_back(stepping / static_cast<double>(frameCount));
    frames.push_back(static_cast<double>(frameCount));
    std::printf("play %d: %lld frames, %s, %.1f us per frame (%.1f with building and teardown)\n",
                play, frameCount, end.c_str(), stepOnly.back(), perFrame.back());
  }
  const double us = Median(stepOnly);
  std::printf(
      "%s: median %.0f frames per play, %.1f us per frame (%.1f with building and teardown), "
      "%.0f frames per second\n",
      drawn ? "drawn" : "not drawn", Median(frames), us, Median(perFrame), 1e6 / us);
  return 0;
}
