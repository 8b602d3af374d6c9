#include "platform/ui_layout.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/render_registry.h"
#include "platform/ui_graphic.h"
#include "platform/ui_selectable.h"

void UILayout::Build(RenderRegistry& registry) {
  nodes_.clear();
  canvases_.clear();
  for (Canvas* canvas : registry.canvases.items())
    if (canvas->IsAlive() && canvas->isActiveAndEnabled()) canvases_.push_back(canvas);
  std::stable_sort(canvases_.begin(), canvases_.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  for (Canvas* canvas : canvases_)
    Walk(*canvas->gameObject(), UIFrame::Of(*canvas->gameObject()), canvas->sortOrder);
}

void UILayout::Walk(GameObject& object, const UIFrame& frame, int sortOrder) {
  if (object.HasUIKind(kUIRect | kUICanvas)) {
    for (const auto& component : object.components()) {
      Component* c = component.get();
      if (!c->enabled()) continue;
      if (c->uiKind() & kUIGraphic) {
        auto* graphic = static_cast<UIGraphic*>(c);
        nodes_.push_back({&object, graphic, frame, sortOrder, graphic->raycastTarget});
      } else if (c->uiKind() & kUISelectable) {
        nodes_.push_back({&object, nullptr, frame, sortOrder, true});
      }
    }
  }
  // A canvas inside this one draws as a canvas of its own.
  for (GameObject* child : object.children()) {
    if (!child->activeSelf() || child->HasUIKind(kUICanvas)) continue;
    Walk(*child, UIFrame::Place(*child, frame), sortOrder);
  }
}

GameObject* UILayout::Raycast(Vector2 screenPoint) const {
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (it->raycastTarget && it->frame.Contains(screenPoint)) return it->object;
  return nullptr;
}
