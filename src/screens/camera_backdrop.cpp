/*
 * Resizes a sprite each frame, late, so that it covers the view of its parent's orthographic
 * camera.
 */
#include "screens/camera_backdrop.h"

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/screen.h"
#include "platform/sprite_renderer.h"

void CameraBackdrop::Awake() {
  picture_ = GetComponent<SpriteRenderer>();
  if (GameObject* parent = gameObject()->parent()) camera_ = parent->GetComponent<Camera>();
  if (picture_) picture_->sortingOrder = kOrder;
}

void CameraBackdrop::LateUpdate() {
  if (!camera_ || !picture_ || Screen::height() <= 0) return;
  // orthographicSize is half the view's height: 5 on a 1920 x 1080 screen gives h = 10 and w =
  // 17.8.
  const float h = 2 * camera_->orthographicSize;
  const float w = h * static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
  transform().localPosition = {0, 0, 20};
  // A little larger than the view, so no edge shows while the camera glides.
  picture_->size = {w * 1.02f, h * 1.02f};
}
