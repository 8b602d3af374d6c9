/*
 * Converts between world units and screen pixels, and finds the main camera in the render
 * registry. Both point conversions use WorldToScreenMatrix, one directly and one inverted, so they
 * agree with each other. Screen size is read on each call, so a resize needs no update here.
 */
#include "platform/camera.h"

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/screen.h"

namespace {
bool Drawing(const Camera* camera) {
  return camera->IsAlive() && camera->isActiveAndEnabled();
}
}  // namespace

float Camera::aspect() const {
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.f;
}

float Camera::pixelsPerUnit() const {
  // The view is twice orthographicSize high: size 5 on a 1000 pixel high screen gives 100 pixels
  // per unit.
  return orthographicSize > 0 ? Screen::height() / (2 * orthographicSize) : 0.f;
}

Affine2 Camera::WorldToScreenMatrix() const {
  // Camera space (rotation about the view axis honoured, scale not) then pixels.
  Affine2 view =
      Affine2::TRS(transform().position().xy(), transform().rotation(), {1, 1}).Inverse();
  float k = pixelsPerUnit();
  // Scales units to pixels, then puts the camera's position at the centre of the screen.
  Affine2 pixels{k, 0, 0, k, Screen::width() * 0.5f, Screen::height() * 0.5f};
  return pixels * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector2 p = WorldToScreenMatrix().Apply(world.xy());
  return {p.x, p.y, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector2 p = WorldToScreenMatrix().Inverse().Apply(screen.xy());
  return {p.x, p.y, transform().position().z + screen.z};
}

Camera* Camera::main() {
  RenderRegistry* registry = RenderRegistry::Current();
  if (!registry) return nullptr;
  Camera* first = nullptr;
  for (Camera* camera : registry->cameras.items()) {
    if (!Drawing(camera)) continue;
    // A marked camera wins at once, even when an unmarked one came earlier.
    if (camera->isMainCamera) return camera;
    if (!first) first = camera;
  }
  return first;
}
