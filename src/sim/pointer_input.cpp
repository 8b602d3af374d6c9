/*
 * Translates board cells into screen positions and mouse actions for the headless driver.
 * AimCellDrag builds on CellOnScreen, and both come back empty when the cell can't be pointed at.
 */
#include "sim/pointer_input.h"

#include "board/slot.h"
#include "board/util.h"
#include "platform/camera.h"
#include "session/control_assistant.h"

std::optional<Vector2> CellOnScreen(int x, int y) {
  const Slot* slot = Slot::GetSlot(x, y);
  const ControlAssistant* control = ControlAssistant::main;
  const Camera* camera = control ? control->controlCamera.get() : nullptr;
  if (!slot || !camera) return std::nullopt;
  return camera->WorldToScreenPoint(slot->transform().position()).xy();
}

// Only the start is checked against the screen, edges included; the end may lie outside. On a 960
// pixel high screen the default fraction gives a 96 pixel drag for a side offset of 1.
std::optional<CellDrag> AimCellDrag(const Engine& engine, int x, int y, Side side, float fraction) {
  const std::optional<Vector2> from = CellOnScreen(x, y);
  if (!from || from->x < 0 || from->y < 0 || from->x > static_cast<float>(engine.screenWidth) ||
      from->y > static_cast<float>(engine.screenHeight))
    return std::nullopt;
  const float length = fraction * static_cast<float>(engine.screenHeight);
  const Vector2 step{static_cast<float>(Util::SideOffsetX(side)),
                     static_cast<float>(Util::SideOffsetY(side))};
  return CellDrag{*from, *from + step * length};
}

void ClickMouse(HeadlessDriver& driver, Vector2 at) {
  HeadlessBackend& backend = driver.backend();
  backend.MoveMouse(at);
  backend.PressMouse(0);
  // The frame between press and release lets the game see them as separate events.
  driver.Step();
  backend.ReleaseMouse(0);
  driver.Step();
}
