#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/draw_item.h"
#include "platform/render_registry.h"
#include "platform/render_view.h"
#include "platform/same_text.h"
#include "platform/sorting_layers.h"

// The sorting fields and clip the draw list builder gives every item one
// renderer appends through one camera.
struct ItemSorting {
  int16_t camera = -1;
  int16_t layer = 0;
  int order = 0;
  const Rect* clip = nullptr;  // the layer's on the screen; nullptr when not clipped
};

// Base of the world renderers: data only, turned into draw items by the
// engine each frame while active and enabled. Drawn by sorting layer, then
// order in the layer, then creation.
class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Appends what this renderer shows through `view` (the engine fills in the
  // sorting fields of the items).
  virtual void AppendDrawItems(const RenderView& view, std::vector<DrawItem>& out) const = 0;

  // Drawing position of `sortingLayerName`, looked up again only when it changed.
  int sortingLayerIndex() const {
    if (cachedLayersVersion_ == SortingLayers::version() &&
        SameText(cachedLayerName_, sortingLayerName))
      return cachedLayerIndex_;
    return LookUpLayerIndex();
  }

 protected:
  // A SpriteRenderer, which the builder asks for its picture directly, with
  // the item's sorting fields written as it is made.
  bool isSprite_ = false;

 private:
  friend class DrawListBuilder;
  // Where the draw list builder put it in the last frame's drawing order, and
  // under which layer and order: a renderer whose place still holds needs no sort.
  struct DrawPlace {
    uint64_t build = 0;  // the builder's frame count; 0 for never drawn
    size_t rank = 0;
    int layer = 0;
    int order = 0;
  };
  int LookUpLayerIndex() const;
  // Right after the public sorting fields: the draw walk checks them all of
  // every renderer each frame. The place it writes only when it sorts.
  mutable unsigned cachedLayersVersion_ = 0;
  mutable int cachedLayerIndex_ = 0;
  mutable std::string cachedLayerName_;
  mutable DrawPlace drawPlace_;
  Registration<Renderer> registration_{this, &RenderRegistry::renderers};
};
