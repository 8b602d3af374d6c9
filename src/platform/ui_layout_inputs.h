#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/ui_frame.h"

class Canvas;
class Component;
class GameObject;
class RectTransform;
class RenderRegistry;

// What a walk of the interface tree read: the canvases, and for every object
// it walked its interface parts, placement and children. Which components and
// children an object has, and which of them are on, tell the layout through
// the object's structure version; the rest are plain fields the game writes
// between frames (anchors, raycastTarget, a transform's position), so
// nothing announces their change: they are read again and compared, which
// costs far less than laying the tree out again.
//
// Objects are recorded parents first, and each one's structure version is
// compared before any child is read, so a destroyed object is never touched:
// its parent's version has changed by then.
class UILayoutInputs {
 public:
  // A component with an interface kind, as the walk saw it.
  struct Part {
    Component* component;
    unsigned char kind;
    bool enabled;
    bool raycastTarget;  // of a graphic
    bool leaving;        // destroyed at the end of the frame: no longer counts
  };
  // Where an object's parent places it: its transform and, when it has one,
  // its RectTransform's anchors, pivot, position and size.
  struct Placement {
    const RectTransform* rect;
    Vector2 position, scale;
    float rotation;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    bool operator==(const Placement&) const = default;
  };
  struct Child {
    GameObject* object;
    bool active;
  };

  void Clear();
  // Records every canvas of `registry`; the walk starts from the shown ones.
  void RecordCanvases(RenderRegistry& registry);
  // Records `object` as walked; returns its index for the accessors below.
  size_t RecordObject(GameObject& object);
  // True while a new walk would read exactly what the last one read.
  bool Unchanged(RenderRegistry& registry);

  // The shown canvases, for the walk.
  const std::vector<Canvas*>& shownCanvases() const { return shown_; }
  const UIFrame& frameOfCanvas(size_t shownIndex) const { return shownFrames_[shownIndex]; }
  // The parts and children of the object recorded at `index`.
  const Part* partsBegin(size_t index) const { return parts_.data() + objects_[index].firstPart; }
  const Part* partsEnd(size_t index) const { return parts_.data() + objects_[index].endPart; }
  const Child* childrenBegin(size_t index) const {
    return children_.data() + objects_[index].firstChild;
  }
  const Child* childrenEnd(size_t index) const {
    return children_.data() + objects_[index].endChild;
  }

 private:
  struct CanvasSeen {
    Canvas* canvas;
    bool leaving;
    bool shown;
    int sortOrder;
    UIFrame frame;  // where it lies, when shown
    bool operator==(const CanvasSeen&) const = default;
  };
  struct ObjectSeen {
    GameObject* object;
    unsigned structureVersion;
    Placement placement;
    uint32_t firstPart, endPart;
    uint32_t firstChild, endChild;
  };

  static CanvasSeen SeeCanvas(Canvas& canvas);
  static Part SeePart(Component& component);
  static Placement SeePlacement(const GameObject& object, const RectTransform* rect);
  bool ObjectUnchanged(const ObjectSeen& seen);

  std::vector<CanvasSeen> canvases_;
  std::vector<Canvas*> shown_;  // by sort order, ties in creation order
  std::vector<UIFrame> shownFrames_;
  std::vector<ObjectSeen> objects_;
  std::vector<Part> parts_;
  std::vector<Child> children_;
  bool recorded_ = false;
};
