#pragma once

#include <string>

#include "platform/component.h"

// Puts a renderer of its object into a named drawing layer at an order.
class SetSortingLayer : public Component {
 public:
  // Which renderer: the object's own (a mesh or sprite), its particle system, or its trail line.
  enum class SortingLayerType { Mesh = 0, Particle = 1, Trail = 2 };

  SortingLayerType type = SortingLayerType::Mesh;
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  // Applies the layer and order; callable again after a change.
  void Refresh();

  void Start() override { Refresh(); }
};
