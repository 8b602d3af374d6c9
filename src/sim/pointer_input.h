#pragma once

#include <optional>
#include <string_view>

#include "core/side.h"
#include "platform/headless/headless_driver.h"
#include "platform/headless/mouse_drag.h"  // DragMouse
#include "platform/math.h"

// A player's pointer on the headless backend: what the bots and the tests do
// with the mouse goes through the same input path as a real player's.

// Screen pixel of the centre of cell (x, y) as the board camera shows it.
std::optional<Vector2> CellOnScreen(int x, int y);

// Where a drag of cell (x, y) towards `side`, `fraction` of the screen height
// long, starts and ends; empty when the cell is missing, the board camera does
// not show it or it lies off the screen.
struct CellDrag {
  Vector2 from;
  Vector2 to;
};
std::optional<CellDrag> AimCellDrag(const Engine& engine, int x, int y, Side side,
                                    float fraction = 0.1f);

// Clicks with the mouse at `at`: press, a frame, release, a frame.
void ClickMouse(HeadlessDriver& driver, Vector2 at);
