// The inputs kept for each fuzz target (its seeds and every input that once
// failed) run through it in the ordinary test build: a fault found once stays
// found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_targets.h"

namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  int (*run)(const uint8_t*, size_t);
  bool levels = false;  // the level files of levels/ seed it too
};

void PrintTo(const Target& t, std::ostream* os) {
  *os << t.name;
}

class KeptInputs : public ::testing::TestWithParam<Target> {};

TEST_P(KeptInputs, RunThroughTheirTargetWithoutAFault) {
  const Target& target = GetParam();
  int inputs = 0;
  std::vector<fs::path> folders{fs::path(SUGAR_FUZZ_DIR) / "seeds" / target.name,
                                fs::path(SUGAR_FUZZ_DIR) / "regressions" / target.name};
  if (target.levels) folders.push_back(SUGAR_LEVELS_DIR);
  for (const fs::path& folder : folders) {
    if (!fs::is_directory(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || name.starts_with('.') || name.ends_with(".md")) continue;
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), {}};
      EXPECT_EQ(target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0) << "no kept input for " << target.name;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInputs,
                         ::testing::Values(Target{"LevelFile", fuzz::LevelFile, true},
                                           Target{"BoardPlay", fuzz::BoardPlay},
                                           Target{"StoredProfile", fuzz::StoredProfile},
                                           Target{"LinkCheck", fuzz::LinkCheck}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
