// The game without a window: builds the same scene, plays a few seconds of
// game time at a fixed frame rate and prints what happened.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "app/common/game_start.h"
#include "chips/chip.h"
#include "content/game_scene.h"
#include "core/level_profile.h"
#include "platform/headless/headless_driver.h"
#include "platform/key_value_store.h"
#include "platform/scene.h"
#include "screens/ui_assistant.h"
#include "session/session_assistant.h"

namespace {
constexpr float kSeconds = 5;
}

int main(int argc, char** argv) {
  GameStart game = GameStart::Prepare(argc, argv, 1, false);
  if (game.status) return *game.status;
  GameOptions options = game.command.options;
  return game.Run([&] {
    HeadlessDriver driver(game.seed);
    // The driver starts from an empty save; this run keeps the one it opened.
    KeyValueStore::Install(game.store);
    driver.engine().screenWidth = options.width;
    driver.engine().screenHeight = options.height;
    std::vector<std::string> pages;
    auto pageWatch =
        UIAssistant::onShowPage.Add([&](const std::string& page) { pages.push_back(page); });
    const GameScene scene = BuildGameScene(driver.scene(), options, game.levels);
    std::printf("seed %llu, %d levels\n", static_cast<unsigned long long>(game.seed),
                scene.levelCount);
    driver.StepSeconds(kSeconds);
    if (LevelProfile::main)
      std::printf("level %d: %d x %d board\n", LevelProfile::main->level, LevelProfile::main->width,
                  LevelProfile::main->height);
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
    driver.engine().Quit();
    if (!KeyValueStore::Current().Flush()) {
      std::fprintf(stderr, "%s: the save could not be written\n", game.program.c_str());
      return 1;
    }
    return 0;
  });
}
