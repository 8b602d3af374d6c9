// The game without a window: builds the same scene, plays a few seconds of
// game time at a fixed frame rate and prints what happened; or plays a replay
// again (--replay); or, as `sim`, the level simulator.
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/common/game_start.h"
#include "chips/chip.h"
#include "content/game_scene.h"
#include "core/level_profile.h"
#include "platform/clock.h"
#include "platform/headless/headless_driver.h"
#include "platform/key_value_store.h"
#include "platform/scene.h"
#include "screens/ui_assistant.h"
#include "session/session_assistant.h"
#include "sim/replay.h"
#include "sim/replay_player.h"
#include "sim/replay_start.h"
#include "sim/sim_main.h"

namespace {
// Seconds of game time, not of waiting: at 1/60 s a step this is about 300 frames.
constexpr float kSeconds = 5;

// Plays `file` again and checks that it ends with the recorded score, moves and page.
int PlayBack(const GameStart& game) {
  const std::string file = game.command.replay.string();
  const std::optional<Replay> read = ReadReplayFile(game.program, game.command.replay);
  // A replay that cannot be read ends like a wrong flag, while one that ends differently from its
  // recording returns 1 below.
  if (!read) return CommandLine::kUsageStatus;
  const Replay& replay = *read;
  const GameOptions options = ReplayOptions(replay, game.command.options);
  std::string standstill;
  const Replay::End end = PlayBackHeadless(replay, options, GameLevels(options), &standstill);
  std::printf("replayed %s: %s\n", file.c_str(), Replay::Describe(end).c_str());
  if (!standstill.empty()) std::printf("the game stands on: %s\n", standstill.c_str());
  if (end == replay.end) return 0;
  std::fprintf(stderr, "%s: the replay %s ended with %s, not as recorded with %s\n",
               game.program.c_str(), file.c_str(), Replay::Describe(end).c_str(),
               Replay::Describe(replay.end).c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The word counts only as the first argument and is caught before Prepare could parse it. The
  // simulator gets what follows, and with "sim" alone that list is empty.
  if (argc > 1 && std::string(argv[1]) == "sim") {
    const std::string program = std::filesystem::path(argv[0]).filename().string();
    return SimMain(program, std::vector<std::string>(argv + 2, argv + argc));
  }
  // The fallback seed is fixed, so two runs with the same flags start from the same seed, unlike
  // the windowed game's clock seed.
  GameStart game = GameStart::Prepare(argc, argv, 1, false);
  if (game.status) return *game.status;
  // Decided before the recording file is tested, so a run with a replay never touches that file
  // here.
  if (!game.command.replay.empty()) return game.Run([&] { return PlayBack(game); });
  GameOptions options = game.command.options;
  if (!game.command.record.empty() && !ReplayFileWritable(game.program, game.command.record))
    return CommandLine::kUsageStatus;
  return game.Run([&] {
    Replay replay;
    NoteRecordingStart(replay, game, options.width, options.height);
    // Read while the real clock is still installed; once the replay clock is in place this would
    // no longer be the time of day.
    replay.clockMicros = Clock::Current().UtcNow().time_since_epoch().count();
    // The recorder and the driver need each other: the recorder starts without a backend, the
    // driver is built around it, and Attach then hands it the driver's backend. Being declared
    // first, it outlives the driver that points to it.
    RecordingBackend recorder(replay);
    const bool recording = !game.command.record.empty();
    HeadlessDriver driver(game.seed, 1.f / 60.f, recording ? &recorder : nullptr);
    recorder.Attach(driver.backend());
    // A recorded run keeps its clock in step with its frames, as its replay will.
    if (recording) AdvanceClockWithFrames(driver.engine(), InstallReplayClock(replay));
    // The driver starts from an empty save; this run keeps the one it opened.
    KeyValueStore::Install(game.store);
    driver.engine().screenWidth = options.width;
    driver.engine().screenHeight = options.height;
    std::vector<std::string> pages;
    // Subscribed before the scene is built, so a page shown during building is listed as well.
    auto pageWatch =
        UIAssistant::onShowPage.Add([&](const std::string& page) { pages.push_back(page); });
    const GameScene scene = BuildGameScene(driver.scene(), options, game.levels);
    std::printf("seed %llu, %d levels\n", static_cast<unsigned long long>(game.seed),
                scene.levelCount);
    driver.StepSeconds(kSeconds);
    if (LevelProfile::main)
      std::printf("level %d: %d x %d board\n", LevelProfile::main->level, LevelProfile::main->width,
                  LevelProfile::main->height);
    // A sorted map prints the names in the same order each run, whatever order the objects are
    // found in: chip_Blue comes before chip_Red.
    std::map<std::string, int> chips;
    for (const Chip* chip : driver.scene().FindObjectsOfType<Chip>())
      ++chips[chip->gameObject()->name];
    for (const auto& [name, count] : chips) std::printf("  %d x %s\n", count, name.c_str());
    std::printf("pages shown:");
    for (const std::string& page : pages) std::printf(" %s", page.c_str());
    std::printf("\n");
    if (SessionAssistant::main) std::printf("score %d\n", SessionAssistant::main->score);
    const AudioRecord& audio = driver.backend().audio();
    std::printf("%d frames in %.1f s of game time, %zu sound commands\n",
                driver.backend().framesPresented(), kSeconds, audio.entries().size());
    for (const HeadlessDriver::LogLine& line : driver.log())
      std::printf("log: %s\n", line.text.c_str());
    if (recording) {
      // The end state is taken before Quit below, while the game still stands as its last frame
      // left it.
      replay.end = Replay::EndNow(recorder.frames());
      replay.Write(game.command.record);
      std::printf("recorded %s: %s\n", game.command.record.string().c_str(),
                  Replay::Describe(replay.end).c_str());
    }
    // Quitting comes before the flush, so anything stored on the way out is still written. A
    // failed flush makes the exit status 1 even though the run itself went well and its recording
    // is already on disk.
    driver.engine().Quit();
    if (!KeyValueStore::Current().Flush()) {
      std::fprintf(stderr, "%s: the save could not be written\n", game.program.c_str());
      return 1;
    }
    return 0;
  });
}
