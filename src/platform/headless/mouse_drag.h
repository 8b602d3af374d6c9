#pragma once

#include "platform/headless/headless_driver.h"
#include "platform/math.h"

// Drags the mouse through the real input path: it moves to `from` and
// presses, a frame steps, it moves to `to`, a frame steps, it releases and a
// frame steps.
void DragMouse(HeadlessDriver& driver, Vector2 from, Vector2 to);
