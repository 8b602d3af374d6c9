#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/draw_item.h"
#include "platform/math.h"
#include "platform/render_registry.h"

struct RenderView;
class Camera;
class Renderer;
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
  void CollectInDrawingOrder(ComponentList<Renderer>& renderers);
  // Brings `entries_` up to date when renderers were only added, removed or
  // switched on since it was filled: the gone ones leave, and those that came
  // or came on are sorted and merged in, without a look at the others. False
  // when the registry no longer knows every renderer that left since.
  bool MergeArrivals(ComponentList<Renderer>& renderers);
  // Notes what `renderers` holds now, for the next MergeArrivals.
  void NoteListSeen(const ComponentList<Renderer>& renderers);
  // Appends what every camera sees of `entries_`, leaving out renderers no
  // longer shown. With `checkPlaces`, the first camera's walk also checks
  // that each shown renderer still has the layer and order it was sorted by,
  // and stops at the first that has not: false then, and the list holds part
  // of a pass.
  bool DrawCameras(std::vector<DrawItem>& out, bool checkPlaces);

  struct Entry {
    int layer = 0;
    int order = 0;
    // Its ticket in the registry, rising with creation: a stable order among equals.
    uint64_t age = 0;
    Renderer* renderer = nullptr;
    const Transform* transform = nullptr;    // the renderer's
    const SpriteRenderer* sprite = nullptr;  // the renderer, when it is one
  };

  static bool ByLayerOrderAndAge(const Entry& a, const Entry& b);
  static Entry EntryOf(Renderer* r, uint64_t ticket);

  std::vector<Camera*> cameras_;
  std::vector<Entry> entries_;
  std::vector<Entry> kept_;   // renderers at the last full pass's places; gaps where one left
  std::vector<Entry> fresh_;  // renderers without such a place
  std::vector<Entry> merged_;
  // Registered renderers not shown when `entries_` was last filled, oldest first.
  struct Unshown {
    uint64_t ticket = 0;
    Renderer* renderer = nullptr;
  };
  std::vector<Unshown> unshown_;
  uint64_t seenTicket_ = 0;          // renderers with this ticket or higher came after
  uint64_t seenRemovals_ = 0;        // the registry's removals then
  std::vector<uint64_t> gone_;       // tickets removed since
  std::vector<uint64_t> goneTable_;  // the same, as a set: ticket + 1 by hash, 0 for none
  uint64_t build_ = 1;               // full passes made, past the "never" of a new renderer's place
  size_t lastShown_ = 0;             // renderers in the last full pass's order
  // While the renderers' list and the count of components coming on stay as
  // they were when `entries_` was sorted, the order can only have changed by
  // a renderer going off or changing its layer or order, which the drawing
  // itself sees: no order pass is needed first.
  bool orderHeld_ = false;
  uint64_t sortedListChanges_ = 0;
  uint64_t sortedSwitchesOn_ = 0;
  std::vector<char> layerShown_;
  // By layer index, in screen pixels, for the camera being drawn.
  std::vector<std::optional<Rect>> clips_;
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
