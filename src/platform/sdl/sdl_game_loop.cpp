#include "platform/sdl/sdl_game_loop.h"

#include <SDL.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/key_value_store.h"
#include "platform/log.h"
#include "platform/sdl/sdl_backend.h"

namespace {
// Without vsync (a virtual display, a driver that ignores it) frames are paced
// to this rate so the game does not spin a core.
constexpr double kPacedFrame = 1.0 / 60.0;
}  // namespace

int SdlGameLoop::Run(Engine& engine, SdlBackend& backend) {
  const double tick = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  bool leftOut = false;
  for (;;) {
    const bool events = backend.PumpEvents(engine);
    if (backend.closeRequested() || engine.quitRequested()) break;
    if (backend.minimized()) {
      // Nothing runs while minimised; the frame after is an ordinary one.
      SDL_WaitEventTimeout(nullptr, 100);
      last = SDL_GetPerformanceCounter();
      continue;
    }
    const Uint64 now = SDL_GetPerformanceCounter();
    // A window at rest is stepped every other frame's time, with that time,
    // as it is drawn then anyway; the first event (a touch, a key) is taken
    // on the next frame as ever.
    leftOut = backend.resting() && !events && !leftOut;
    if (leftOut) {
      backend.NoteFrameLeftOut();
    } else {
      const double dt =
          std::min(static_cast<double>(now - last) / tick, static_cast<double>(kMaxFrameTime));
      last = now;
      engine.Step(static_cast<float>(dt));
    }
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / tick;
    if (spent < kPacedFrame * 0.5 || !backend.vsync() || leftOut) {
      const double rest = kPacedFrame - spent;
      if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
    }
  }
  // The quit hooks write what the game keeps; the store then saves it for good.
  engine.Quit();
  if (!KeyValueStore::Current().Flush()) {
    Log::Error("the save could not be written");
    return 1;
  }
  return 0;
}
