/*
 * Finds level buttons on the map and works them with a simulated mouse or finger. TapMapButton and
 * TouchMapButton get their target from MapButtonOnScreen, which needs a live button and the map's
 * camera, and fail if either is absent. DragMap takes plain screen points instead. Input is queued
 * on the backend and the driver is stepped for the game to see it.
 */
#include "support/map_input.h"

#include <string>

#include "map/level_button.h"
#include "map/level_map.h"
#include "map/map_location.h"
#include "platform/scene.h"

LevelButton* MapButton(Scene& scene, int level) {
  // A button whose destruction is already requested can still be found, so it is passed over in
  // favour of a live one.
  for (LevelButton* button : scene.FindObjectsOfType<LevelButton>())
    if (button->level == level && !button->gameObject()->destroyRequested()) return button;
  return nullptr;
}

std::optional<Vector2> MapButtonOnScreen(Scene& scene, int level) {
  LevelButton* button = MapButton(scene, level);
  if (!button || !LevelMap::main || !LevelMap::main->mapCamera) return std::nullopt;
  const Vector3 p = LevelMap::main->mapCamera->WorldToScreenPoint(button->transform().position());
  return Vector2{p.x, p.y};
}

std::set<int> MapPieces() {
  std::set<int> pieces;
  if (!LevelMap::main) return pieces;
  for (const auto& [number, piece] : LevelMap::main->locationsList)
    if (piece && !piece->gameObject()->destroyRequested()) pieces.insert(number);
  return pieces;
}

::testing::AssertionResult TapMapButton(HeadlessDriver& driver, int level, float holdSeconds,
                                        Vector2 slide) {
  const std::optional<Vector2> at = MapButtonOnScreen(driver.scene(), level);
  if (!at) return ::testing::AssertionFailure() << "no button of level " << level << " on the map";
  HeadlessBackend& backend = driver.backend();
  backend.MoveMouse(*at);
  // Moving, pressing, sliding and letting go each get a frame of their own, so the game sees them
  // as separate events in this order.
  driver.Step();
  backend.PressMouse(0);
  driver.Step();
  if (holdSeconds > 0) driver.StepSeconds(holdSeconds);
  backend.MoveMouse(*at + slide);
  driver.Step();
  backend.ReleaseMouse(0);
  driver.Step();
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult TouchMapButton(HeadlessDriver& driver, int level, int heldFrames) {
  const std::optional<Vector2> at = MapButtonOnScreen(driver.scene(), level);
  if (!at) return ::testing::AssertionFailure() << "no button of level " << level << " on the map";
  HeadlessBackend& backend = driver.backend();
  backend.BeginTouch(0, *at);
  if (heldFrames > 0) driver.Step(heldFrames);
  backend.EndTouch(0);
  driver.Step(2);
  return ::testing::AssertionSuccess();
}

void DragMap(HeadlessDriver& driver, Vector2 from, Vector2 by, int frames) {
  HeadlessBackend& backend = driver.backend();
  backend.MoveMouse(from);
  driver.Step();
  backend.PressMouse(0);
  driver.Step();
  // Needs at least one frame, since the release happens inside the loop. With by = (40, 0) and 4
  // frames the pointer stands 10, 20, 30 and 40 pixels from the start, and the last move shares
  // its frame with the release.
  for (int i = 1; i <= frames; ++i) {
    backend.MoveMouse(from + by * (static_cast<float>(i) / static_cast<float>(frames)));
    if (i == frames) backend.ReleaseMouse(0);
    driver.Step();
  }
}
