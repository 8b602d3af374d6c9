#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_backend.h"
#include "platform/log.h"
#include "platform/offline_advertising_sdk.h"

// Steps the engine at a fixed frame time with no window: the runner of tests,
// the level simulator and benchmarks. Records the log while it lives.
class HeadlessDriver {
 public:
  struct LogLine {
    Log::Level level;
    std::string text;
  };

  // `front`, when given, is the backend the engine talks to instead of this
  // driver's headless one, e.g. a recorder or a replayer standing in front of
  // it; it must outlive the driver.
  explicit HeadlessDriver(uint64_t seed = 1, float frameTime = 1.f / 60.f,
                          Backend* front = nullptr);
  ~HeadlessDriver();

  Engine& engine() { return *engine_; }
  Scene& scene() { return engine_->scene(); }
  HeadlessBackend& backend() { return backend_; }
  // The advertising service of this run; tests decide when adverts load.
  OfflineAdvertisingSdk& adverts() { return *adverts_; }
  float frameTime() const { return frameTime_; }
  void SetFrameTime(float seconds) { frameTime_ = seconds; }

  // Steps `frames` frames.
  void Step(int frames = 1);
  // Steps frames until `seconds` of real time have passed.
  void StepSeconds(float seconds);
  // Steps until `condition` holds (checked after each frame); false if it
  // still did not hold after `maxFrames`.
  bool StepUntil(const std::function<bool()>& condition, int maxFrames = 60 * 60);

  const std::vector<LogLine>& log() const { return log_; }
  // True when a logged line contains `text`.
  bool Logged(const std::string& text) const;

 private:
  HeadlessBackend backend_;
  std::unique_ptr<Engine> engine_;
  float frameTime_;
  std::vector<LogLine> log_;
  Log::Sink previousSink_;
  std::shared_ptr<OfflineAdvertisingSdk> adverts_;
};
