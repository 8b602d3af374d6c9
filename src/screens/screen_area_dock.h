#pragma once

#include "platform/component.h"
#include "platform/event.h"
#include "platform/math.h"
#include "screens/screen_layout.h"

// Stretches its object's RectTransform over one area of the screen layout
// (the HUD, the footer or the board's area), and follows the screen when it is
// resized or turned. A page builder docks a box and lays the box's children
// inside it with anchors, so they sit beside the board in landscape and above
// or below it in portrait. The box's parent must cover the whole screen.
//
// With a `designSize` (canvas units) the box keeps that size instead,
// centred in the area and scaled down as a whole when the area is smaller, so
// contents placed for that size never spill out of a narrow column. `align`
// says where in the area such a box sits ({0.5, 1}: at the middle of its top
// edge), so two boxes can share one area.
class ScreenAreaDock : public Component {
 public:
  explicit ScreenAreaDock(ScreenLayout::Area area = ScreenLayout::Area::Hud,
                          Vector2 designSize = {0, 0}, Vector2 align = {0.5f, 0.5f})
      : area(area), designSize(designSize), align(align) {}

  ScreenLayout::Area area;
  Vector2 designSize;
  Vector2 align;

  // Sets the anchors for the screen as it is now.
  void Dock();

  void Awake() override;
  void OnEnable() override { Dock(); }

 private:
  Event<>::Subscription onResize_;
};
