#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/ui_frame.h"
#include "platform/ui_layout_inputs.h"

class GameObject;
class RenderRegistry;
class UIGraphic;

// One laid-out piece of the interface, in drawing order.
struct UINode {
  GameObject* object = nullptr;
  UIGraphic* graphic = nullptr;  // nullptr: a control's own rectangle, hit but not drawn
  UIFrame frame;
  int sortOrder = 0;  // of its canvas
  bool raycastTarget = false;
};

// The interface of one moment: every active canvas by sort order, each walked
// in hierarchy order (parents before children, siblings in order), so later
// nodes are drawn over earlier ones. Only objects with a RectTransform take part;
// objects without one pass their parent's rectangle on to their children.
//
// The input handling at the start of a frame and the drawing at its end both
// ask for it; when nothing the layout was made from has changed since (a
// pointer over a page at rest: the drawn frame's layout is the one hit), the
// last one is kept instead of walking the tree again.
class UILayout {
 public:
  // Lays out the interface as it is now.
  void Build(RenderRegistry& registry);
  const std::vector<UINode>& nodes() const { return nodes_; }
  // The topmost raycast target at a screen point, or nullptr.
  GameObject* Raycast(Vector2 screenPoint) const;

 private:
  void Walk(GameObject& object, const UIFrame& frame, int sortOrder);

  std::vector<UINode> nodes_;
  UILayoutInputs inputs_;
};
