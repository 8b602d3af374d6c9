#include "platform/web/web_game_loop.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/engine.h"
#include "platform/web/web_backend.h"

// clang-format off
// What the page shows about its frames: when the first was drawn and how long
// frames take, in milliseconds, for the player's curiosity and for the tests.
EM_JS(void, sugar_frame_done, (double started, double spent), {
  var stats = Module['frameStats'] || (Module['frameStats'] = { frames: 0, spent: [] });
  if (stats.frames++ === 0) stats.firstFrame = performance.now();
  stats.spent.push(spent);
  if (stats.spent.length > 600) stats.spent.shift();
});
// clang-format on

namespace {

struct Loop {
  Engine* engine;
  WebBackend* backend;
  std::function<void()> beforeFrame;
  double last = -1;
};

EM_BOOL Frame(double now, void* data) {
  Loop& loop = *static_cast<Loop*>(data);
  if (loop.engine->quitRequested()) return EM_FALSE;
  // Nothing runs while hidden; the frame after is an ordinary one.
  if (loop.backend->hidden() || loop.last < 0) {
    loop.last = now;
    if (loop.backend->hidden()) return EM_TRUE;
  }
  const double dt = std::clamp((now - loop.last) / 1000.0, 0.0, double{WebGameLoop::kMaxFrameTime});
  loop.last = now;
  const double started = emscripten_get_now();
  loop.backend->UpdateScreenSize(*loop.engine);
  if (loop.beforeFrame) loop.beforeFrame();
  loop.engine->Step(static_cast<float>(dt));
  sugar_frame_done(started, emscripten_get_now() - started);
  return EM_TRUE;
}

}  // namespace

void WebGameLoop::Start(Engine& engine, WebBackend& backend, std::function<void()> beforeFrame) {
  backend.Attach(engine);
  // The loop lives as long as the page.
  auto* loop = new Loop{&engine, &backend, std::move(beforeFrame)};
  emscripten_request_animation_frame_loop(Frame, loop);
}
