#pragma once

#include <string>

#include "platform/camera.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/sprite_renderer.h"

// The picture behind the board: the scenery of the map piece the level was
// chosen from, fitted to the board camera's view.
class FieldBackground : public Component {
 public:
  // The picture chosen for the board; "" keeps the one shown.
  static inline std::string background;

  Ref<SpriteRenderer> image;  // on its own object
  Ref<Camera> view;           // the camera it fills

  void Awake() override;
  void OnEnable() override { LoadBackground(); }
  void OnDestroy() override;
  void LateUpdate() override;
  void LoadBackground();

 private:
  Event<>::Subscription onResize_;
};
