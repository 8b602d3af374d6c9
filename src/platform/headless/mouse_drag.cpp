/*
 * Gives press, move and release a frame each, so the game can see them separately.
 */
#include "platform/headless/mouse_drag.h"

void DragMouse(HeadlessDriver& driver, Vector2 from, Vector2 to) {
  HeadlessBackend& backend = driver.backend();
  backend.MoveMouse(from);
  backend.PressMouse(0);
  driver.Step();
  backend.MoveMouse(to);
  driver.Step();
  backend.ReleaseMouse(0);
  driver.Step();
}
