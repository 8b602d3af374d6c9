/*
 * Runs an engine in fixed-length steps with an in-memory store, its own advert service and a log
 * sink that collects the lines Logged searches.
 */
#include "platform/headless/headless_driver.h"

#include "platform/key_value_store.h"
#include "platform/memory_key_value_store.h"

HeadlessDriver::HeadlessDriver(uint64_t seed, float frameTime, Backend* front)
    : engine_(std::make_unique<Engine>(front ? front : &backend_, seed)), frameTime_(frameTime) {
  // Each run starts from an empty save unless a test installs its own store.
  KeyValueStore::Install(std::make_shared<MemoryKeyValueStore>());
  // Adverts, too, start afresh and load only when a test says so.
  adverts_ = std::make_shared<OfflineAdvertisingSdk>();
  AdvertisingSdk::Install(adverts_);
  previousSink_ = Log::SetSink([this](Log::Level level, std::string_view line) {
    log_.push_back({level, std::string(line)});
  });
}

HeadlessDriver::~HeadlessDriver() {
  // The engine goes first, so lines it logs while shutting down still reach log_; the sink
  // captures this, so it must be replaced before the members go.
  engine_.reset();
  Log::SetSink(std::move(previousSink_));
}

void HeadlessDriver::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->Step(frameTime_);
}

void HeadlessDriver::StepSeconds(float seconds) {
  // Adding a half rounds to the nearest frame: 59.9 frames become 60, not 59.
  int frames = static_cast<int>(seconds / frameTime_ + 0.5f);
  Step(frames < 1 ? 1 : frames);
}

bool HeadlessDriver::StepUntil(const std::function<bool()>& condition, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    engine_->Step(frameTime_);
    // Asked only after a step, so a condition that already holds still costs one frame.
    if (condition()) return true;
  }
  return false;
}

bool HeadlessDriver::Logged(const std::string& text) const {
  for (const auto& line : log_)
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}
