#pragma once

#include "platform/component.h"
#include "platform/event.h"

// Shows its children only when the screen's orientation fits them.
class ScreenOrientationMask : public Component {
 public:
  enum class ScreenOrientation { Portrait = 0, Landscape = 1 };

  ScreenOrientation screenOrientation = ScreenOrientation::Portrait;

  // Activates every direct child when the orientation fits, deactivates them otherwise.
  void UpdateMask();

  void Awake() override;
  void OnEnable() override { UpdateMask(); }

 private:
  Event<>::Subscription onResize_;
};
