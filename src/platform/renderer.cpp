#include "platform/renderer.h"

#include "platform/sorting_layers.h"

int Renderer::sortingLayerIndex() const {
  if (cachedLayersVersion_ != SortingLayers::version() || cachedLayerName_ != sortingLayerName) {
    cachedLayerIndex_ = SortingLayers::IndexOf(sortingLayerName);
    cachedLayerName_ = sortingLayerName;
    cachedLayersVersion_ = SortingLayers::version();
  }
  return cachedLayerIndex_;
}
