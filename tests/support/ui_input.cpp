/*
 * Drives buttons by name in a headless scene, through simulated mouse or touch input. ClickButton
 * and TapButton differ only in the press and release callbacks they hand to PressAndRelease, which
 * aims first, then sends the input and steps the driver. Failures come back as gtest assertion
 * results, so a caller sees the reason.
 */
#include "support/ui_input.h"

#include <string>

#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/ui_button.h"
#include "platform/ui_event_system.h"

namespace {
std::string Where(Vector2 p) {
  return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// Finds the centre of the button on `name` and checks the pointer would reach it there.
::testing::AssertionResult Aim(HeadlessDriver& driver, std::string_view name, Vector2& centre) {
  GameObject* object = driver.scene().Find(name);
  if (!object) return ::testing::AssertionFailure() << "no active object named \"" << name << "\"";
  if (!object->GetComponent<RectTransform>())
    return ::testing::AssertionFailure() << "\"" << name << "\" has no RectTransform";
  auto* button = object->GetComponent<UIButton>();
  if (!button) return ::testing::AssertionFailure() << "\"" << name << "\" has no UIButton";
  // The dereference relies on the object and RectTransform checks above, the same two that make
  // ScreenCenterOf return nullopt.
  centre = *ScreenCenterOf(driver, name);
  GameObject* hit = UIEventSystem::RaycastAt(centre);
  // Compares the control that ControlOf gives for the hit, so the hit object itself may differ
  // from the button's.
  if (UIEventSystem::ControlOf(hit) != button)
    return ::testing::AssertionFailure()
           << "\"" << name << "\" is covered at " << Where(centre) << " by "
           << (hit ? "\"" + hit->name + "\"" : std::string("nothing that catches the pointer"));
  return ::testing::AssertionSuccess();
}

// Presses on the centre of the button on `name`, steps, releases, steps.
template <class Press, class Release>
::testing::AssertionResult PressAndRelease(HeadlessDriver& driver, std::string_view name,
                                           Press press, Release release) {
  Vector2 centre;
  // A failed aim returns before any input is sent or frame stepped.
  if (auto aimed = Aim(driver, name, centre); !aimed) return aimed;
  press(centre);
  // Gives the press a frame of its own; otherwise press and release would both precede the same
  // step.
  driver.Step();
  release();
  driver.Step();
  // Success means the input was delivered, not that the button reacted; callers must check the
  // effect themselves.
  return ::testing::AssertionSuccess();
}
}  // namespace

std::optional<Vector2> ScreenCenterOf(HeadlessDriver& driver, std::string_view name) {
  GameObject* object = driver.scene().Find(name);
  if (!object) return std::nullopt;
  auto* rect = object->GetComponent<RectTransform>();
  if (!rect) return std::nullopt;
  return rect->screenCenter();
}

::testing::AssertionResult ClickButton(HeadlessDriver& driver, std::string_view name) {
  HeadlessBackend& backend = driver.backend();
  return PressAndRelease(
      driver, name,
      [&](Vector2 centre) {
        backend.MoveMouse(centre);
        backend.PressMouse(0);
      },
      [&] { backend.ReleaseMouse(0); });
}

::testing::AssertionResult TapButton(HeadlessDriver& driver, std::string_view name) {
  HeadlessBackend& backend = driver.backend();
  // The touch carries its own position, so no move comes first.
  return PressAndRelease(
      driver, name, [&](Vector2 centre) { backend.BeginTouch(0, centre); },
      [&] { backend.EndTouch(0); });
}
