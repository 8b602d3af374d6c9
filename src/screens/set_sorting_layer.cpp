/*
 * Picks one renderer by kind and hands it the layer and order.
 */
#include "screens/set_sorting_layer.h"

#include "platform/line_renderer.h"
#include "platform/log.h"
#include "platform/particle_system.h"
#include "platform/renderer.h"

void SetSortingLayer::Refresh() {
  Renderer* renderer = nullptr;
  switch (type) {
    case SortingLayerType::Mesh:
      renderer = GetComponent<Renderer>();
      break;
    case SortingLayerType::Particle:
      renderer = GetComponent<ParticleSystem>();
      break;
    case SortingLayerType::Trail:
      renderer = GetComponent<LineRenderer>();
      break;
  }
  // The configured kind can be absent from the object; the warning then names both object and
  // layer, and nothing is changed.
  if (!renderer) {
    Log::Warning("SetSortingLayer on \"" + gameObject()->name +
                 "\" finds no renderer of its kind to put into layer \"" + sortingLayerName + "\"");
    return;
  }
  renderer->sortingLayerName = sortingLayerName;
  renderer->sortingOrder = sortingOrder;
}
