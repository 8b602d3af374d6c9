// The desktop game: a window, the mouse or a finger, sound and music.
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "app/common/game_start.h"
#include "art/sprite_pictures.h"
#include "content/game_scene.h"
#include "platform/engine.h"
#include "platform/frame_output.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sdl_game_loop.h"
#include "screens/game_camera.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Logs once when the board is first on screen, and how the run went at the end.
class RunReport {
 public:
  explicit RunReport(Clock::time_point start) : start_(start) {}

  void OnFrame(const FrameOutput& frame) {
    if (++frames_ == 1) Log::Info(Since("first frame"));
    if (boardShown_ || !GameCamera::main || !GameCamera::main->playing) return;
    for (const DrawItem& item : frame.drawList)
      if (item.sprite.rfind("chip_", 0) == 0) {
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
    const double frames = frames_ > 0 ? static_cast<double>(frames_) : 1.0;
    const double all = static_cast<double>(std::clock()) / CLOCKS_PER_SEC * 1000.0 / frames;
    const double game =
        (static_cast<double>(thread.tv_sec) * 1000.0 + static_cast<double>(thread.tv_nsec) * 1e-6) /
        frames;
    const double drawing = backend.drawingSeconds() * 1000.0 / frames;
    char line[200];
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

  Clock::time_point start_;
  long long frames_ = 0;
  bool boardShown_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  const Clock::time_point start = Clock::now();
  const auto clockSeed = static_cast<uint64_t>(Clock::now().time_since_epoch().count());
  GameStart game = GameStart::Prepare(argc, argv, clockSeed, true);
  if (game.status) return *game.status;
  const GameOptions& options = game.command.options;
  return game.Run([&] {
    const std::vector<LevelProfile>& levels = game.levels;
    SdlWindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    SdlBackend backend(settings, SpritePictures::Painter(options.height));
    Engine engine(&backend, game.seed);
    engine.screenWidth = backend.pixelWidth();
    engine.screenHeight = backend.pixelHeight();
    BuildGameScene(engine.scene(), options, levels);
    RunReport report(start);
    engine.frameBuilders.push_back([&report](FrameOutput& frame) { report.OnFrame(frame); });
    const int status = SdlGameLoop::Run(engine, backend);
    report.Finish(backend);
    return status;
  });
}
