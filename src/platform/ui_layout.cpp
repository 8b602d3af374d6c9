/*
 * Flattens the canvases' object trees into a list of nodes in drawing order, which Raycast
 * searches for the topmost hit. Walk records in inputs_ what it reads on the way, and Build checks
 * those records to decide whether the last list still holds.
 */
#include "platform/ui_layout.h"

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/render_registry.h"
#include "platform/ui_graphic.h"

void UILayout::Build(RenderRegistry& registry) {
  if (inputs_.Unchanged(registry)) return;
  nodes_.clear();
  inputs_.RecordCanvases(registry);
  const std::vector<Canvas*>& canvases = inputs_.shownCanvases();
  for (size_t i = 0; i < canvases.size(); ++i)
    Walk(*canvases[i]->gameObject(), inputs_.frameOfCanvas(i), canvases[i]->sortOrder);
}

void UILayout::Walk(GameObject& object, const UIFrame& frame, int sortOrder) {
  const size_t seen = inputs_.RecordObject(object);
  bool laidOut = false;
  for (auto* part = inputs_.partsBegin(seen); part != inputs_.partsEnd(seen); ++part)
    laidOut = laidOut || ((part->kind & (kUIRect | kUICanvas)) && !part->leaving);
  // An object that fails this adds no node, but its children are still walked below.
  if (laidOut) {
    for (auto* part = inputs_.partsBegin(seen); part != inputs_.partsEnd(seen); ++part) {
      if (!part->enabled) continue;
      // A graphic decides for itself whether it catches the pointer, while a control's own node
      // always does.
      if (part->kind & kUIGraphic)
        nodes_.push_back({&object, static_cast<UIGraphic*>(part->component), frame, sortOrder,
                          part->raycastTarget});
      else if (part->kind & kUISelectable)
        nodes_.push_back({&object, nullptr, frame, sortOrder, true});
    }
  }
  // A canvas inside this one draws as a canvas of its own. The children are
  // looked up by index: walking them records more, which moves the records.
  const size_t childCount =
      static_cast<size_t>(inputs_.childrenEnd(seen) - inputs_.childrenBegin(seen));
  for (size_t i = 0; i < childCount; ++i) {
    const UILayoutInputs::Child child = inputs_.childrenBegin(seen)[i];
    if (!child.active || child.object->HasUIKind(kUICanvas)) continue;
    Walk(*child.object, UIFrame::Place(*child.object, frame), sortOrder);
  }
}

GameObject* UILayout::Raycast(Vector2 screenPoint) const {
  // Searched from the back, since later nodes are drawn on top. A graphic that is no raycast
  // target lets the point through to what lies beneath.
  for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it)
    if (it->raycastTarget && it->frame.Contains(screenPoint)) return it->object;
  return nullptr;
}
