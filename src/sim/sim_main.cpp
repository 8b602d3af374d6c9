/*
 * Runs the simulator from its command line to its reports. Play records come either from CSV files
 * being merged or from fresh plays with a bot; from there both ways share one path that writes the
 * CSV, JSON and chart, prints the table and lists stuck plays. Output files are opened before any
 * play but filled only at the end, so a failed run leaves them empty.
 */
#include "sim/sim_main.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "content/game_scene.h"
#include "sim/difficulty_chart.h"
#include "sim/level_summary.h"
#include "sim/sim_run.h"

namespace {

constexpr int kUsage = 2;

// An output file opened before any play, so a wrong name costs no run.
struct Output {
  std::filesystem::path path;
  std::unique_ptr<std::ofstream> stream;
};

// An empty path means the output was not asked for: the stream stays null and Finish later passes
// over it. An existing file is emptied here, not when the text is written.
bool Open(const std::string& program, const std::filesystem::path& path, Output& out) {
  if (path.empty()) return true;
  out.path = path;
  out.stream = std::make_unique<std::ofstream>(path, std::ios::trunc);
  if (*out.stream) return true;
  std::fprintf(stderr, "%s sim: cannot write the output file %s\n", program.c_str(),
               path.string().c_str());
  return false;
}

bool Finish(const std::string& program, Output& out, const std::string& text) {
  if (!out.stream) return true;
  *out.stream << text;
  // The stream buffers its text, so a full disk may show only on the flush; the check has to come
  // after it.
  out.stream->flush();
  if (*out.stream) return true;
  std::fprintf(stderr, "%s sim: writing %s failed\n", program.c_str(), out.path.string().c_str());
  return false;
}

// "120/2200 plays, 35.2 plays/s, 59 s left": a bar redrawn in place on a
// terminal, a plain line every few seconds otherwise.
class Progress {
 public:
  explicit Progress(size_t total) : total_(total), tty_(isatty(STDERR_FILENO)) {}

  void Update(size_t done) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const bool last = done == total_;
    // The last update gets past the limit, so the display ends on the full count even when the
    // plays finish quickly.
    if (!last && now - shown_ < (tty_ ? std::chrono::milliseconds(200) : std::chrono::seconds(5)))
      return;
    shown_ = now;
    // The average since the start: 120 of 2200 plays in 3.41 s make 35.2 plays/s, and the other
    // 2080 need about 59 s. Both divisions are guarded for the first moments, when time or count
    // may be zero.
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    const double left = rate > 0 ? static_cast<double>(total_ - done) / rate : 0;
    char text[160];
    std::snprintf(text, sizeof text, "%zu/%zu plays, %.1f plays/s, %.0f s left", done, total_, rate,
                  left);
    if (!tty_) {
      std::fprintf(stderr, "%s\n", text);
      return;
    }
    constexpr int kWidth = 30;
    // Rounded down: 120 of 2200 plays fill 30 * 120 / 2200 = 1 cell and leave 29 dots. With no
    // plays at all the bar is full.
    const int filled = total_ ? static_cast<int>(kWidth * done / total_) : kWidth;
    std::fprintf(stderr, "\r[%s%s] %s ", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(kWidth - filled), '.').c_str(), text);
    if (last) std::fputc('\n', stderr);
    std::fflush(stderr);
  }

 private:
  size_t total_;
  bool tty_;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point shown_{};
};

}  // namespace

int SimMain(const std::string& program, const std::vector<std::string>& args) {
  const SimOptions options = SimOptions::Parse(args);
  if (options.help) {
    std::fputs(SimOptions::Usage(program).c_str(), stdout);
    return 0;
  }
  if (!options.error.empty()) {
    std::fprintf(stderr, "%s sim: %s\n", program.c_str(), options.error.c_str());
    return kUsage;
  }
  std::vector<PlayRecord> records;
  // Names the bot in the JSON and the chart title; a merge replaces it with the bot of its first
  // record, whatever --bot says.
  std::string bot = options.bot;
  Output csv, json, chart;
  // The shards are read completely before the outputs are opened. Opening truncates, so with the
  // order reversed a --csv that names one of the shards would empty it before it was read.
  if (options.merge) {
    for (const std::filesystem::path& file : options.mergeInputs) {
      std::ifstream in(file);
      if (!in) {
        std::fprintf(stderr, "%s sim: cannot read %s\n", program.c_str(), file.string().c_str());
        return kUsage;
      }
      try {
        for (PlayRecord& r : ReadCsv(in, file.string())) records.push_back(std::move(r));
      } catch (const std::exception& e) {
        std::fprintf(stderr, "%s sim: %s\n", program.c_str(), e.what());
        return 1;
      }
    }
    if (!records.empty()) bot = records.front().bot;
    if (!Open(program, options.csv, csv) || !Open(program, options.json, json) ||
        !Open(program, options.chart, chart))
      return kUsage;
  } else {
    GameOptions game;
    if (!options.levelsDir.empty()) game.levelsDir = options.levelsDir;
    std::vector<LevelProfile> levels;
    try {
      levels = GameLevels(game);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s sim: %s\n", program.c_str(), e.what());
      return 1;
    }
    std::vector<int> chosen = options.levels;
    if (chosen.empty())
      for (const LevelProfile& level : levels) chosen.push_back(level.level);
    // Checked before the outputs are opened, so a wrong level leaves existing files untouched.
    // With 22 levels loaded, level 23 is refused.
    for (int level : chosen)
      if (level < 1 || level > static_cast<int>(levels.size())) {
        std::fprintf(stderr, "%s sim: there is no level %d; the levels are 1 to %zu\n",
                     program.c_str(), level, levels.size());
        return kUsage;
      }
    if (!Open(program, options.csv, csv) || !Open(program, options.json, json) ||
        !Open(program, options.chart, chart))
      return kUsage;
    std::error_code error;
    std::filesystem::create_directories(options.replays, error);
    const std::vector<SimTask> tasks = SimTasks(options, chosen);
    // hardware_concurrency may return 0 when the number of cores is unknown; one worker is used
    // then.
    const int jobs = options.jobs > 0
                         ? options.jobs
                         : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    Progress progress(tasks.size());
    try {
      records = RunTasks(tasks, options, levels, jobs, [&](size_t done) { progress.Update(done); });
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s sim: %s\n", program.c_str(), e.what());
      return 1;
    }
  }
  std::ostringstream table;
  WriteCsv(table, records);
  const std::vector<LevelSummary> summary = Summarize(records);
  // Stops at the first output that fails, and the table is not printed then.
  if (!Finish(program, csv, table.str()) || !Finish(program, json, SummaryJson(summary, bot)) ||
      !Finish(program, chart, DifficultyChart(summary, "Win rate per level, bot " + bot)))
    return 1;
  std::fputs(SummaryTable(summary).c_str(), stdout);
  // Stuck plays are reported only after the outputs are written, so the results are kept although
  // the exit status is 1. Stuck plays read from merged shards count too.
  int stuck = 0;
  for (const PlayRecord& r : records)
    if (r.result == "stuck") {
      ++stuck;
      std::fprintf(stderr, "%s sim: level %d play %d (seed %llu) is stuck (%s); replay %s\n",
                   program.c_str(), r.level, r.play, static_cast<unsigned long long>(r.seed),
                   r.stuckState.c_str(), r.replay.c_str());
    }
  return stuck > 0 ? 1 : 0;
}
