#include "platform/engine.h"

#include <cassert>

#include "platform/frame_output.h"
#include "platform/render_modules.h"

namespace {
Engine* current = nullptr;
}

Engine::Engine(Backend* backend, uint64_t seed)
    : backend_(backend),
      random_(seed),
      output_(std::make_unique<FrameOutput>()),
      render_(std::make_unique<RenderModules>()) {
  assert(!current && "one engine at a time");
  current = this;
  scene_ = std::make_unique<Scene>(this);
}

Engine::~Engine() {
  // Torn down while it is still the engine's scene, so teardown hooks may look it up.
  scene_->TearDown();
  scene_.reset();
  current = nullptr;
}

Engine& Engine::Current() {
  assert(current && "no engine is running");
  return *current;
}

bool Engine::HasCurrent() {
  return current != nullptr;
}

void Engine::Step(float dt) {
  input_ = backend_ ? backend_->PollInput() : InputSnapshot{};
  render_->ProcessInput(input_);
  for (auto& filter : inputFilters) filter(input_);
  time_.Advance(dt);
  scene_->RunStarts();
  scene_->RunUpdates();
  routines_.ResumeReady();
  scene_->RunLateUpdates();
  scene_->FlushDestroyed();
  output_->frame = time_.frameCount;
  render_->BuildFrame(*output_, time_.deltaTime, !backend_ || backend_->drawsFrames());
  for (auto& build : frameBuilders) build(*output_);
  if (backend_) backend_->Present(*output_);
  // Cleared after presenting, not before, so requests made between frames
  // (scene building, tests) reach the next frame instead of being lost. The
  // lists keep their room, so the next frame does not allocate them again.
  output_->drawList.clear();
  output_->audio.clear();
  output_->linksOpened.clear();
}

void Engine::SetPaused(bool paused) {
  scene_->BroadcastPause(paused);
}
void Engine::SetFocused(bool focused) {
  scene_->BroadcastFocus(focused);
}
void Engine::Quit() {
  scene_->BroadcastQuit();
  quitRequested_ = true;
}
