#pragma once

#include "platform/component.h"

// A mask shows or hides everything directly under its object by a rule.
class ChildrenMask : public Component {
 public:
  // Activates or deactivates every direct child of the mask's object.
  void SetVisible(bool visible);
};
