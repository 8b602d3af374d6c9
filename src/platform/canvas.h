#pragma once

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render_registry.h"
#include "platform/ui_frame.h"

// The root of a screen-space interface. Its children are laid out in canvas
// units on a canvas of `referenceResolution`, scaled to the screen: the scale
// blends (in log space) between fitting the width (match 0) and fitting the
// height (match 1), or, in Expand mode, is the largest that shows the whole
// reference rectangle, so a layout made for it is never cut off at any
// aspect. Canvases draw after the world, by sort order, ties in
// creation order. A canvas inside another is laid out as a child of it but
// draws as a canvas of its own.
class Canvas : public Component {
 public:
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

  Vector2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;
  int sortOrder = 0;

  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // True when no parent object holds a canvas.
  bool isRootCanvas() const;
  // The whole screen in canvas units, origin at the bottom-left.
  UIFrame RootFrame() const;

 private:
  Registration<Canvas> registration_{this, &RenderRegistry::canvases};
};
