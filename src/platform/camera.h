#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render_registry.h"

// An orthographic camera looking along +z at the plane of its object's
// position (z is ignored for the projection). Screen points are pixels, y up,
// origin bottom-left; the view fills the whole screen.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // half the view's height in world units
  float depth = 0;             // cameras draw in increasing depth, ties in creation order
  bool isMainCamera = false;   // preferred by Camera::main()
  bool clearScreen = true;     // start its drawing with a fill of `backgroundColor`
  Color backgroundColor = Color::Black();
  // Sorting layers this camera draws, so a map camera and a board camera can
  // share the world without drawing each other's things; empty draws them all.
  std::vector<std::string> visibleLayers;

  // Screen width over height.
  float aspect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  // World to screen pixels; z becomes the distance in front of the camera.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  // Screen pixels to world; z is taken as the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The plane part of WorldToScreenPoint as a map.
  Affine2 WorldToScreenMatrix() const;

  // The first active, enabled camera marked main, else the first active,
  // enabled camera, in creation order; nullptr when there is none.
  static Camera* main();

 private:
  Registration<Camera> registration_{this, &RenderRegistry::cameras};
};
