/*
 * Keeps a flat copy of what a layout walk reads and later tells whether a new walk would read the
 * same. RecordCanvases starts a fresh record, and the walk then calls RecordObject for the objects
 * it visits. Unchanged reads the live state again, partly through the same See functions that made
 * the record, and compares. Parts and children of different objects share two vectors, with index
 * ranges in the object records telling them apart.
 */
#include "platform/ui_layout_inputs.h"

#include <algorithm>

#include "platform/canvas.h"
#include "platform/game_object.h"
#include "platform/rect_transform.h"
#include "platform/render_registry.h"
#include "platform/ui_graphic.h"

void UILayoutInputs::Clear() {
  canvases_.clear();
  shown_.clear();
  shownFrames_.clear();
  objects_.clear();
  parts_.clear();
  children_.clear();
  // Without this flag an empty record would match an empty registry, and Unchanged would return
  // true before anything was recorded.
  recorded_ = false;
}

// A canvas that is not shown keeps a default frame, so moving it while hidden still compares equal
// and forces no new layout.
UILayoutInputs::CanvasSeen UILayoutInputs::SeeCanvas(Canvas& canvas) {
  CanvasSeen seen{&canvas, canvas.destroyRequested(), false, canvas.sortOrder, {}};
  seen.shown = canvas.IsAlive() && canvas.isActiveAndEnabled();
  if (seen.shown) seen.frame = UIFrame::Of(*canvas.gameObject());
  return seen;
}

UILayoutInputs::Part UILayoutInputs::SeePart(Component& component) {
  const unsigned char kind = component.uiKind();
  return {&component, kind, component.enabled(),
          (kind & kUIGraphic) && static_cast<UIGraphic&>(component).raycastTarget,
          component.destroyRequested()};
}

UILayoutInputs::Placement UILayoutInputs::SeePlacement(const GameObject& object,
                                                       const RectTransform* rect) {
  const Transform& t = object.transform();
  Placement p{rect, t.localPosition.xy(), t.localScale.xy(), t.localRotation, {}, {}, {}, {}, {}};
  if (rect) {
    p.anchorMin = rect->anchorMin;
    p.anchorMax = rect->anchorMax;
    p.pivot = rect->pivot;
    p.anchoredPosition = rect->anchoredPosition;
    p.sizeDelta = rect->sizeDelta;
  }
  return p;
}

void UILayoutInputs::RecordCanvases(RenderRegistry& registry) {
  Clear();
  recorded_ = true;
  for (Canvas* canvas : registry.canvases.items()) canvases_.push_back(SeeCanvas(*canvas));
  // These pointers lead into canvases_, which is complete by now; adding to it while they are in
  // use could move its elements away.
  std::vector<const CanvasSeen*> shown;
  for (const CanvasSeen& seen : canvases_)
    if (seen.shown) shown.push_back(&seen);
  // The sort must be stable to keep registry order among equals: A, B, C with sort orders 1, 0, 1
  // come out as B, A, C.
  std::stable_sort(shown.begin(), shown.end(), [](const CanvasSeen* a, const CanvasSeen* b) {
    return a->sortOrder < b->sortOrder;
  });
  for (const CanvasSeen* seen : shown) {
    shown_.push_back(seen->canvas);
    shownFrames_.push_back(seen->frame);
  }
}

// Ranges are half-open: with 5 parts already stored and 2 on this object, firstPart is 5 and
// endPart 7; without parts both are 5. Recording another object may move the vectors' storage, so
// fetch pointers from partsBegin or childrenBegin again after it; the returned index stays good
// until Clear.
size_t UILayoutInputs::RecordObject(GameObject& object) {
  ObjectSeen seen{&object, object.structureVersion(), {}, 0, 0, 0, 0};
  seen.firstPart = static_cast<uint32_t>(parts_.size());
  const RectTransform* rect = nullptr;
  for (const auto& component : object.components()) {
    if (!component->uiKind()) continue;
    parts_.push_back(SeePart(*component));
    // The first RectTransform that is not being destroyed places the object; later ones are
    // recorded as parts only.
    if (!rect && (component->uiKind() & kUIRect) && !component->destroyRequested())
      rect = static_cast<const RectTransform*>(component.get());
  }
  seen.endPart = static_cast<uint32_t>(parts_.size());
  seen.placement = SeePlacement(object, rect);
  seen.firstChild = static_cast<uint32_t>(children_.size());
  for (GameObject* child : object.children()) children_.push_back({child, child->activeSelf()});
  seen.endChild = static_cast<uint32_t>(children_.size());
  objects_.push_back(seen);
  return objects_.size() - 1;
}

bool UILayoutInputs::ObjectUnchanged(const ObjectSeen& seen) {
  const GameObject& object = *seen.object;
  // The same components and children, all switched on or off as they were:
  // of the parts only what is written straight to a field can differ.
  if (object.structureVersion() != seen.structureVersion) return false;
  for (uint32_t i = seen.firstPart; i < seen.endPart; ++i) {
    const Part& part = parts_[i];
    if ((part.kind & kUIGraphic) &&
        static_cast<const UIGraphic*>(part.component)->raycastTarget != part.raycastTarget)
      return false;
  }
  // The recorded rect pointer is followed again without a new search, which relies on the version
  // check above having passed.
  return SeePlacement(object, seen.placement.rect) == seen.placement;
}

bool UILayoutInputs::Unchanged(RenderRegistry& registry) {
  if (!recorded_) return false;
  // Every canvas the same, none added, gone or leaving: whether a child is a
  // canvas of its own (and so skipped by the walk) cannot have changed either.
  const auto& canvases = registry.canvases.items();
  // Equal sizes keep the indexing below in bounds. The comparison goes position by position, so
  // the same canvases in another order count as a change, as that order settles ties in sorting.
  if (canvases.size() != canvases_.size()) return false;
  for (size_t i = 0; i < canvases.size(); ++i)
    if (canvases[i] != canvases_[i].canvas || !(SeeCanvas(*canvases[i]) == canvases_[i]))
      return false;
  for (const ObjectSeen& seen : objects_)
    if (!ObjectUnchanged(seen)) return false;
  return true;
}
