#pragma once

#include "platform/component.h"

class Camera;
class SpriteRenderer;

// A picture that fills the view of the camera it is a child of, behind
// everything in the world, whatever the camera's position, zoom or screen.
class CameraBackdrop : public Component {
 public:
  // Far behind the board's own drawing orders.
  static constexpr int kOrder = -1000;

  void Awake() override;
  void LateUpdate() override;

 private:
  Ref<Camera> camera_;
  Ref<SpriteRenderer> picture_;
};
