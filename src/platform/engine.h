#pragma once

#include <functional>
#include <memory>

#include "platform/input.h"
#include "platform/random.h"
#include "platform/routine_scheduler.h"
#include "platform/scene.h"
#include "platform/time.h"

struct FrameOutput;
class RenderModules;

// What runs the engine: gives each frame's input and shows each frame.
class Backend {
 public:
  virtual ~Backend() = default;
  // Frame phase 1: the input of the coming frame.
  virtual InputSnapshot PollInput() = 0;
  // Frame phase 8: draws the frame and plays its sounds. The backend may keep
  // the frame's draw list by swapping it with one of its own (no copy); the
  // engine clears whatever list it is left with.
  virtual void Present(FrameOutput& frame) = 0;
  // False when nothing will look at the frame's draw list (a simulator, a test
  // of the rules): the engine then skips building it. The game is the same.
  virtual bool drawsFrames() const { return true; }
};

// The engine: one scene, its clocks, random generator, input and routines,
// and the render modules (cameras, hit tests, renderers, the interface).
//
// Engine::Step runs one frame, always in this order:
//   1. take the backend's input snapshot (the interface handles the pointer first);
//   2. advance time (dt clamped to the maximum frame time, times the time scale);
//   3. Start for components that have not started;
//   4. Update of every active, enabled component, in creation order;
//   5. resume the routines whose waits are over, in the order they were started;
//   6. LateUpdate;
//   7. end of frame: deferred destructions;
//   8. particles and (unless the backend does not draw) the draw list are
//      built; the backend presents the frame (draw list, sounds).
// Objects created during a frame start on the next one.
class Engine {
 public:
  explicit Engine(Backend* backend, uint64_t seed = 1);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that is running; there is one at a time.
  static Engine& Current();
  static bool HasCurrent();

  // Advances one frame of `dt` real seconds.
  void Step(float dt);

  Scene& scene() { return *scene_; }
  RoutineScheduler& routines() { return routines_; }
  TimeState& time() { return time_; }
  RandomGenerator& random() { return random_; }
  const InputSnapshot& input() const { return input_; }
  FrameOutput& output() { return *output_; }
  Backend* backend() const { return backend_; }

  int screenWidth = 1080;
  int screenHeight = 1920;
  bool keepScreenAwake = false;

  // Application events from the platform, passed to every component.
  void SetPaused(bool paused);
  void SetFocused(bool focused);
  void Quit();
  bool quitRequested() const { return quitRequested_; }
  // Called by the game to end the application (the backend stops stepping).
  void RequestQuit() { quitRequested_ = true; }

  // Extension points of later engine modules, run in their frame phase after
  // the render modules.
  std::vector<std::function<void(InputSnapshot&)>> inputFilters;  // phase 1
  std::vector<std::function<void(FrameOutput&)>> frameBuilders;   // phase 8

 private:
  Backend* backend_;
  TimeState time_;
  RandomGenerator random_;
  InputSnapshot input_;
  RoutineScheduler routines_;
  std::unique_ptr<FrameOutput> output_;
  // Made before the scene and gone after it, so every renderer, camera and
  // collider finds the registry it joins and leaves.
  std::unique_ptr<RenderModules> render_;
  std::unique_ptr<Scene> scene_;
  bool quitRequested_ = false;
};
