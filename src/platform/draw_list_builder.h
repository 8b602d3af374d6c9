#pragma once

#include <optional>
#include <vector>

#include "platform/draw_item.h"

struct RenderView;
class Camera;
class Renderer;
class RenderRegistry;
class UILayout;

// Turns the scene's cameras, renderers and interface into the frame's draw
// list (frame phase 8); the order is the one draw_item.h describes. Keeps its
// working lists between frames so a frame allocates little.
class DrawListBuilder {
 public:
  // Appends this frame's items to `out` (`layout` is brought up to date for the interface).
  void Build(std::vector<DrawItem>& out, RenderRegistry& registry, UILayout& layout);

 private:
  // Marks which layers `camera` draws.
  void ShowLayersOf(const Camera& camera);
  // The layers' clip rectangles on the screen, as `view` sees them.
  void ProjectClipsThrough(const RenderView& view);
  // Puts `entries_` in drawing order: layer, order in the layer, age.
  void SortByLayerAndOrder();

  struct Entry {
    int layer;
    int order;
    size_t age;  // creation rank, for a stable order among equals
    Renderer* renderer;
  };

  std::vector<Camera*> cameras_;
  std::vector<Entry> entries_;
  std::vector<Entry> sorted_;        // room for dealing the entries out by layer
  std::vector<size_t> layerStarts_;  // where each layer's entries begin, and the end
  std::vector<size_t> layerFill_;    // the next free place of each layer
  std::vector<char> layerShown_;
  std::vector<std::optional<Rect>>
      clips_;  // by layer index, in screen pixels  // by layer index, for the camera being drawn
  size_t lastSize_ = 0;
};
