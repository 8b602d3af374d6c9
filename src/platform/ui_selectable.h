#pragma once

#include "platform/component.h"
#include "platform/math.h"

// Base of the interface controls the pointer acts on (buttons, sliders). An
// active, enabled control catches the pointer over its object's rectangle
// even without a picture; a press on it or on a raycast target below it (in
// the hierarchy) goes to it. A control that is not interactable still catches
// the pointer but ignores it.
class UISelectable : public Component {
 public:
  bool interactable = true;

  // Active, enabled and interactable.
  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

  // Pointer events, sent by the interface's input handling in frame phase 1.
  virtual void OnPointerDown(Vector2 /*screenPoint*/) {}
  virtual void OnPointerDrag(Vector2 /*screenPoint*/) {}
  // `over` tells whether the pointer was released over this same control.
  virtual void OnPointerUp(Vector2 /*screenPoint*/, bool /*over*/) {}
};
