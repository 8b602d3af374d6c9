#pragma once

#include <cstdint>

#include "content/game_scene.h"
#include "support/engine_fixture.h"

// The game without a window on the seed the windowed game under test is
// started with, so with the same board and colours: where it draws things is
// where the window must show them.
class HeadlessTwin : public EngineTest {
 public:
  explicit HeadlessTwin(uint64_t seed) : EngineTest(seed) {}
  void TestBody() override {}

  // Starts `level` at once on a `width` x `height` screen, as --level does, and
  // lets the board come in.
  void StartLevel(int level, int width, int height) {
    engine().screenWidth = width;
    engine().screenHeight = height;
    GameOptions options;
    options.level = level;
    BuildGameScene(scene(), options);
    StepSeconds(4);
  }
};
