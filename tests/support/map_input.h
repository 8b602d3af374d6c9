#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "platform/headless/headless_driver.h"
#include "platform/math.h"

class LevelButton;

// The level map's button of `level`, when its piece exists now.
LevelButton* MapButton(Scene& scene, int level);
// Where the button of `level` is on the screen, in pixels with y up.
std::optional<Vector2> MapButtonOnScreen(Scene& scene, int level);
// The numbers of the map pieces that exist now.
std::set<int> MapPieces();

// A press on the button of `level` through the real mouse: the pointer goes
// there, presses, is held for `holdSeconds`, slides by `slide` pixels and lets go.
::testing::AssertionResult TapMapButton(HeadlessDriver& driver, int level, float holdSeconds = 0,
                                        Vector2 slide = {});
// The same with a touch of finger 0, lifted after `heldFrames` frames; with 0
// it is put down and lifted within one frame, as a quick tap on a phone can be.
::testing::AssertionResult TouchMapButton(HeadlessDriver& driver, int level, int heldFrames = 1);
// A mouse drag on the map from `from` by `by` pixels in `frames` even steps; the
// button is let go on the last step, while the pointer still moves.
void DragMap(HeadlessDriver& driver, Vector2 from, Vector2 by, int frames);
