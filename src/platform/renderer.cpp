/*
 * Refreshes the cached layer index together with the name and version that sortingLayerIndex()
 * compares.
 */
#include "platform/renderer.h"

#include "platform/sorting_layers.h"

int Renderer::LookUpLayerIndex() const {
  cachedLayerIndex_ = SortingLayers::IndexOf(sortingLayerName);
  cachedLayerName_ = sortingLayerName;
  cachedLayersVersion_ = SortingLayers::version();
  return cachedLayerIndex_;
}
