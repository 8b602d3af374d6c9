#pragma once

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/draw_item.h"
#include "platform/render_registry.h"
#include "platform/render_view.h"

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
  int sortingLayerIndex() const;

 private:
  mutable std::string cachedLayerName_;
  mutable int cachedLayerIndex_ = 0;
  mutable unsigned cachedLayersVersion_ = 0;
  Registration<Renderer> registration_{this, &RenderRegistry::renderers};
};
