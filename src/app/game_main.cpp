// The desktop game: a window, the mouse or a finger, sound and music.
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <thread>

#include "app/common/game_start.h"
#include "art/sprite_pictures.h"
#include "content/game_scene.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/frame_output.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_game_loop.h"
#include "screens/game_camera.h"
#include "sim/replay.h"
#include "sim/replay_player.h"
#include "sim/replay_start.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

double MillisecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// Logs once when the board is first on screen, and how the run went at the end.
class RunReport {
 public:
  explicit RunReport(SteadyClock::time_point start) : start_(start) {}

  // Runs for each frame built.
  void OnFrame(const FrameOutput& frame) {
    if (++frames_ == 1) Log::Info(Since("first frame"));
    // Once the board has been logged, or while no camera is playing, the draw list is not
    // searched.
    if (boardShown_ || !GameCamera::main || !GameCamera::main->playing) return;
    for (const DrawItem& item : frame.drawList)
      if (item.sprite.starts_with("chip_")) {
        boardShown_ = true;
        Log::Info(Since("board on screen"));
        return;
      }
  }

  // Processor time per frame of the whole process (a software display driver
  // draws on threads of its own), of the game's thread, and of its drawing.
  void Finish(const SdlBackend& backend) const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    timespec thread{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread);
    // With no frame counted the divisor is 1, so the line shows totals instead of dividing by
    // zero.
    const double frames = frames_ > 0 ? static_cast<double>(frames_) : 1.0;
    // std::clock adds up the time of all the process's threads, so this can exceed the time of one
    // thread: 3 s of processor time over 600 frames gives 5 ms per frame.
    const double all = static_cast<double>(std::clock()) / CLOCKS_PER_SEC * 1000.0 / frames;
    const double game =
        (static_cast<double>(thread.tv_sec) * 1000.0 + static_cast<double>(thread.tv_nsec) * 1e-6) /
        frames;
    const double drawing = backend.drawingSeconds() * 1000.0 / frames;
    char line[200];
    // Linux gives ru_maxrss in kilobytes, so dividing by 1024 yields megabytes.
    std::snprintf(line, sizeof line,
                  "%lld frames (%lld drawn); CPU per frame %.2f ms in all, %.2f ms on the game's "
                  "thread, %.2f ms of it drawing; peak memory %.1f MB",
                  frames_, backend.framesDrawn(), all, game, drawing,
                  static_cast<double>(usage.ru_maxrss) / 1024.0);
    Log::Info(line);
  }

 private:
  std::string Since(const char* what) const {
    char line[96];
    std::snprintf(line, sizeof line, "%s %.0f ms after start", what, MillisecondsSince(start_));
    return line;
  }

  SteadyClock::time_point start_;
  long long frames_ = 0;
  bool boardShown_ = false;
};

// Plays a replay in the window at the pace it was recorded, then checks that it
// ended as recorded. The player's save is not touched.
int PlayBackInWindow(const GameStart& game) {
  const std::optional<Replay> read = ReadReplayFile(game.program, game.command.replay);
  if (!read) return CommandLine::kUsageStatus;
  const Replay& replay = *read;
  const GameOptions options = ReplayOptions(replay, game.command.options);
  const std::vector<LevelProfile> levels = GameLevels(options);
  SdlWindowSettings settings;
  settings.width = replay.width;
  settings.height = replay.height;
  SdlBackend backend(settings, SpritePictures::Painter(options.height));
  // The engine talks to the player instead of the window, while PumpEvents below still goes to the
  // window, which is how a request to close is noticed.
  ReplayBackend player(replay, &backend);
  Engine engine(&player, replay.seed);
  // The clock is set up before the scene is built, so times read during building already come from
  // the replay. Seed and screen size are the replay's too, not this run's.
  AdvanceClockWithFrames(engine, InstallReplayStart(replay));
  engine.screenWidth = replay.width;
  engine.screenHeight = replay.height;
  BuildGameScene(engine.scene(), options, levels);
  const int frames = replay.FrameCount();
  // Declared outside the loop because its final value is the number of frames stepped, which tells
  // a finished replay from one closed early.
  int frame = 0;
  for (; frame < frames; ++frame) {
    const SteadyClock::time_point start = SteadyClock::now();
    backend.PumpEvents(engine);
    if (backend.closeRequested()) break;
    const float seconds = replay.FrameTime(frame);
    engine.Step(seconds);
    // Sleeps for what is left of the recorded frame time: a frame of 16.7 ms that took 5 ms to
    // step waits about 11.7 ms. A frame that overran does not wait, and the lost time is not
    // caught up, since each frame takes a new start.
    std::this_thread::sleep_until(start + std::chrono::duration<float>(seconds));
  }
  const Replay::End end = Replay::EndNow(frame);
  Log::Info("replayed " + game.command.replay.string() + ": " + Replay::Describe(end));
  if (frame < frames) return 0;  // closed before the end: nothing to compare
  if (end == replay.end) return 0;
  Log::Error("the replay ended with " + Replay::Describe(end) + ", not as recorded with " +
             Replay::Describe(replay.end));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const SteadyClock::time_point start = SteadyClock::now();
  // The tick count differs from run to run, and so do games started without --seed.
  const auto clockSeed = static_cast<uint64_t>(SteadyClock::now().time_since_epoch().count());
  GameStart game = GameStart::Prepare(argc, argv, clockSeed, true);
  if (game.status) return *game.status;
  const GameOptions& options = game.command.options;
  // Tested before the game starts, so that nobody plays a whole run whose recording cannot be
  // written at the end.
  if (!game.command.record.empty() && !ReplayFileWritable(game.program, game.command.record))
    return CommandLine::kUsageStatus;
  if (!game.command.replay.empty()) return game.Run([&] { return PlayBackInWindow(game); });
  return game.Run([&] {
    const std::vector<LevelProfile>& levels = game.levels;
    SdlWindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    SdlBackend backend(settings, SpritePictures::Painter(options.height));
    Replay replay;
    // Built even when nothing is recorded, but the engine gets it only when recording. It refers
    // to the replay and the window's backend, so both are declared before it and outlive it.
    RecordingBackend recorder(replay, &backend);
    const bool recording = !game.command.record.empty();
    Engine engine(recording ? static_cast<Backend*>(&recorder) : &backend, game.seed);
    // The size comes from the backend, not the options, because the window may not get the size it
    // asked for, as in fullscreen.
    engine.screenWidth = backend.pixelWidth();
    engine.screenHeight = backend.pixelHeight();
    if (recording) {
      NoteRecordingStart(replay, game, engine.screenWidth, engine.screenHeight);
      // The real time has to be read before the replay clock takes over below. One instant serves
      // both fields, so the offset belongs to the recorded time.
      const Clock::Instant now = Clock::Current().UtcNow();
      replay.clockMicros = now.time_since_epoch().count();
      replay.utcOffsetSeconds = Clock::Current().UtcOffsetSecondsAt(now);
      // The game's clock follows the frames, so the replay sees the same times.
      AdvanceClockWithFrames(engine, InstallReplayClock(replay));
    }
    BuildGameScene(engine.scene(), options, levels);
    RunReport report(start);
    // The engine keeps a reference to the report, which is declared later and so destroyed first;
    // no frame may be built after this scope starts to unwind.
    engine.frameBuilders.push_back([&report](FrameOutput& frame) { report.OnFrame(frame); });
    const int status = SdlGameLoop::Run(engine, backend);
    report.Finish(backend);
    if (recording) {
      // EndNow is given only the frame count and takes the rest from the game as it stands, so it
      // runs while the engine and scene still exist.
      replay.end = Replay::EndNow(recorder.frames());
      replay.Write(game.command.record);
      Log::Info("recorded " + game.command.record.string() + ": " + Replay::Describe(replay.end));
    }
    return status;
  });
}
