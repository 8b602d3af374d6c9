#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw_item.h"
#include "platform/math.h"

struct RenderView;
class Camera;
class Renderer;
class RenderRegistry;
class SpriteRenderer;
class Transform;
class UILayout;

// Turns the scene's cameras, renderers and interface into the frame's draw
// list (frame phase 8); the order is the one draw_item.h describes. Keeps its
// working lists between frames so a frame allocates little.
class DrawListBuilder {
 public:
  // Appends this frame's items to `out` (`layout` is brought up to date for the interface).
  void Build(std::vector<DrawItem>& out, RenderRegistry& registry, UILayout& layout);

 private:
  // Fetches early what CollectInDrawingOrder, or the drawing, reads of `r`.
  static void PrefetchForOrder(const Renderer* r);
  static void PrefetchForDrawing(const Renderer* r);
  // Marks which layers `camera` draws.
  void ShowLayersOf(const Camera& camera);
  // The layers' clip rectangles on the screen, as `view` sees them.
  void ProjectClipsThrough(const RenderView& view);
  // The stamp of camera pass `pass` seeing the world through `worldToScreen`:
  // the same as last frame's while the map is the same.
  uint64_t StampOf(size_t pass, const Affine2& worldToScreen);
  // Fills `entries_` with the shown renderers in drawing order: layer, order
  // in the layer, age.
  void CollectInDrawingOrder(const std::vector<Renderer*>& renderers);
  // Appends what every camera sees of `entries_`. With `checkPlaces`, the
  // first camera's walk also checks that each renderer is still shown under
  // the layer and order it was sorted by, and stops at the first that is not:
  // false then, and the list holds part of a pass.
  bool DrawCameras(std::vector<DrawItem>& out, bool checkPlaces);

  struct Entry {
    int layer = 0;
    int order = 0;
    size_t age = 0;  // creation rank, for a stable order among equals
    Renderer* renderer = nullptr;
    const Transform* transform = nullptr;    // the renderer's
    const SpriteRenderer* sprite = nullptr;  // the renderer, when it is one
  };

  std::vector<Camera*> cameras_;
  std::vector<Entry> entries_;
  std::vector<Entry> kept_;   // renderers at last frame's places; gaps where one left
  std::vector<Entry> fresh_;  // renderers without a place from last frame
  uint64_t build_ = 1;        // frames built, past the "never" of a new renderer's place
  size_t lastShown_ = 0;      // renderers in last frame's order
  // While the renderers' list and the count of components coming on stay as
  // they were when `entries_` was sorted, the order can only have changed by
  // a renderer going off or changing its layer or order, which the drawing
  // itself sees: no order pass is needed first.
  bool orderHeld_ = false;
  uint64_t sortedListChanges_ = 0;
  uint64_t sortedSwitchesOn_ = 0;
  std::vector<char> layerShown_;
  std::vector<std::optional<Rect>>
      clips_;  // by layer index, in screen pixels  // by layer index, for the camera being drawn
  struct ViewSeen {
    FloatBits<6> bits;
    uint64_t stamp = 0;
  };
  std::vector<ViewSeen> views_;  // by camera pass, as last seen
  // Every builder's stamps from one count, so no two views ever share one.
  static inline uint64_t viewStamps_ = 0;
  size_t lastSize_ = 0;
  size_t lastParticles_ = 0;  // particles of the shown systems last frame
};
