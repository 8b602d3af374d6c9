// The start of the game on the headless backend at 1080 x 1920, music
// included: the time to build the scene and show the first frame, the longest
// of the first 10 frames (the first one's own step, without the building), and the peak memory of
// the process.
//
//   startup_bench [runs]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "content/game_scene.h"
#include "platform/headless/headless_driver.h"
#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"

namespace {
using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  std::vector<double> firstFrames, longest;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    HeadlessDriver driver(static_cast<uint64_t>(run + 1));
    KeyValueStore::Install(std::make_shared<MemoryKeyValueStore>());
    driver.engine().screenWidth = 1080;
    driver.engine().screenHeight = 1920;
    GameOptions options;
    options.houseAdverts = false;
    BuildGameScene(driver.scene(), options);
    const Clock::time_point firstBegin = Clock::now();
    driver.Step();
    const double first = MillisecondsSince(start);
    double worst = MillisecondsSince(firstBegin);
    int worstFrame = 1;
    for (int frame = 2; frame <= 10; ++frame) {
      const Clock::time_point begin = Clock::now();
      driver.Step();
      if (const double ms = MillisecondsSince(begin); ms > worst) worst = ms, worstFrame = frame;
    }
    std::printf(
        "run %d: first frame %.1f ms after start, longest of the first 10 frame %d, %.1f ms\n", run,
        first, worstFrame, worst);
    firstFrames.push_back(first);
    longest.push_back(worst);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf(
      "median: first frame %.1f ms, longest of the first 10 frames %.1f ms; peak memory %.1f MB\n",
      Median(firstFrames), Median(longest), static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
