/*
 * Sets up a game from a recorded run and steps it through the recorded frames without a window.
 * The save and the wall clock are installed before the scene is built, so what the scene reads
 * from them is the recorded state. Input and frame lengths then both come from the replay, and a
 * hook on the engine moves the clock along with the frames.
 */
#include "sim/replay_player.h"

#include <chrono>

#include "content/game_scene.h"
#include "platform/headless/headless_driver.h"
#include "platform/memory_key_value_store.h"
#include "sim/level_play.h"

GameOptions ReplayOptions(const Replay& replay, GameOptions base) {
  base.seed = replay.seed;
  base.level = replay.level;
  base.width = replay.width;
  base.height = replay.height;
  base.houseAdverts = replay.houseAdverts;
  return base;
}

std::shared_ptr<FakeClock> InstallReplayStart(const Replay& replay) {
  auto store = std::make_shared<MemoryKeyValueStore>();
  for (const auto& [key, value] : replay.save)
    std::visit(
        [&, k = key](const auto& v) {
          if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
            store->SetString(k, v);
          else
            store->SetInt(k, v);
        },
        value);
  store->Flush();
  KeyValueStore::Install(store);
  return InstallReplayClock(replay);
}

std::shared_ptr<FakeClock> InstallReplayClock(const Replay& replay) {
  auto clock = std::make_shared<FakeClock>(
      Clock::Instant(std::chrono::microseconds(replay.clockMicros)), replay.utcOffsetSeconds);
  Clock::Install(clock);
  return clock;
}

void AdvanceClockWithFrames(Engine& engine, std::shared_ptr<FakeClock> clock) {
  // A delta of 1/60 s adds 16666 microseconds, as the cast drops the fraction.
  engine.frameBuilders.push_back([&engine, clock](FrameOutput&) {
    const double seconds = engine.time().unscaledDeltaTime;
    clock->Advance(std::chrono::microseconds(static_cast<int64_t>(seconds * 1e6)));
  });
}

Replay::End PlayBackHeadless(const Replay& replay, const GameOptions& base,
                             const std::vector<LevelProfile>& levels, std::string* standstill) {
  // Driver and player need each other: the driver is made with the player's address, and the
  // player gets the driver's backend afterwards. Attach has to come before the first Step, since
  // each frame is presented through that backend.
  ReplayBackend player(replay);
  HeadlessDriver driver(replay.seed, 1.f / 60.f, &player);
  player.Attach(driver.backend());
  const std::shared_ptr<FakeClock> clock = InstallReplayStart(replay);
  Engine& engine = driver.engine();
  engine.screenWidth = replay.width;
  engine.screenHeight = replay.height;
  BuildSilentGameScene(driver.scene(), ReplayOptions(replay, base), levels);
  const int frames = replay.FrameCount();
  AdvanceClockWithFrames(engine, clock);
  for (int frame = 0; frame < frames; ++frame) engine.Step(replay.FrameTime(frame));
  Replay::End end = Replay::EndNow(frames);
  // On a result page `standstill` is left as the caller passed it.
  if (standstill && !ResultPage(end.page)) *standstill = DescribeStandstill(driver.scene());
  Clock::Install(nullptr);
  return end;
}
