#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>

#include "core/side.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/mouse_drag.h"
#include "platform/math.h"
#include "sim/pointer_input.h"  // CellOnScreen, DragMouse: the players' pointer

class AudioAssistant;

// Drags from the centre of cell (x, y) towards `side`, `fraction` of the
// screen height long. Fails, naming the cause, when the cell is missing or the
// board camera does not show it.
::testing::AssertionResult DragChip(HeadlessDriver& driver, int x, int y, Side side,
                                    float fraction = 0.1f);

// An audio manager whose sounds `names` each have one silent clip of the same
// name, so the run's audio record tells which of them played.
AudioAssistant* ListenForSounds(HeadlessDriver& driver, std::initializer_list<std::string> names);
