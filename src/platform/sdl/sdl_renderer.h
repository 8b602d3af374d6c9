#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/draw_item.h"
#include "platform/draw_item_painter.h"
#include "platform/sdl/sdl_scaled_copies.h"
#include "platform/sdl/sdl_sprite_cache.h"
#include "platform/sdl/sdl_text.h"

// Draws the engine's draw list with an SDL renderer: sprites, particles,
// interface pictures and texts as turned, mirrored and tinted copies of their
// textures; plain rectangles and lines as coloured triangles. Items arrive in
// screen pixels with y up; SDL counts y down.
class SdlRenderer : private DrawItemPainter {
 public:
  // `fontFile` may be "" for a renderer that draws no text.
  SdlRenderer(SDL_Renderer* renderer, SpritePainter painter, const std::string& fontFile);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Draws one frame's list onto the target (presenting is the caller's).
  void Draw(const std::vector<DrawItem>& items);
  // Draws `items` over a target that still shows `shown`, repainting only the
  // rectangles where the two lists differ (everything, when most of the screen
  // changed). For a target that keeps its pixels between frames. Returns the
  // rectangles repainted (pixels, y down), for presenting only those.
  const std::vector<SDL_Rect>& DrawChanges(const std::vector<DrawItem>& shown,
                                           const std::vector<DrawItem>& items);
  SdlSpriteCache& sprites() { return sprites_; }
  const SdlScaledCopies& scaledCopies() const { return scaled_; }
  // Whether a still picture is kept now, and the part of the screen it shows.
  bool keepsStillPicture() const { return still_.texture != nullptr; }
  // The last repaint left part of the screen stale: the next frame must be drawn
  // whole, even when its draw list is unchanged.
  bool wantsWholeRedraw() const { return wholeNext_; }
  SDL_Rect stillPictureArea() const { return still_.area; }
  // Everything the last DrawChanges repainted lay over the still picture (a
  // hint pulsing over a board at rest), or it repainted nothing.
  bool repaintedOverStillPicture() const { return overStill_; }
  // Lets DrawChanges keep the unchanging bottom of a steady picture (the
  // backdrop, the board, the chips under a flashing hint) painted once in a
  // picture of `pixelFormat`, the target's own, and copy it back under each
  // repaint instead of drawing those items again. For software drawing.
  void KeepStillPicture(Uint32 pixelFormat) { still_.format = pixelFormat; }
  // The surface the renderer draws on when it has no target texture (the
  // window's, in software), onto which mostly opaque pictures may be copied
  // straight, run by run, giving the same pixels; nullptr: never.
  void DrawStraightOnto(SDL_Surface* surface) { straight_ = surface; }

 private:
  // How an upright copy is made: a texture painted at the size shown, copied
  // pixel for pixel; a sprite's picture, scaled (from a kept scaled copy when
  // worth it); any other texture (a text), as SDL copies it.
  enum class Fit { Exact, Scaled, AsGiven };
  // Copies `texture` onto the rectangle of `size` whose bottom-left corner,
  // before turning, lies `corner` from `pivot`; turned about `pivot`.
  void Copy(SDL_Texture* texture, Vector2 pivot, Vector2 corner, Vector2 size, float rotation,
            Color color, bool flipX, bool flipY, Fit fit);
  // A kept scaled copy of `texture` for `target` when drawing in software
  // (see SdlScaledCopies); else nullptr. `texture` lives as long as the cache.
  void CopyScaled(SDL_Texture* scaled, const SDL_FRect& target, Color color,
                  const SdlSpanPicture* runs = nullptr);
  // A one-off scaled copy for a picture the clip cuts, or nullptr when none is needed.
  SDL_Texture* ScaledWhenCut(SDL_Texture* texture, const SDL_FRect& target);
  static constexpr int kLargestCutCopy = 256;
  SdlScaledCopies::Kept KeptScaled(SDL_Texture* texture, const SDL_FRect& target);
  void Fill(const std::array<Vector2, 4>& corners, Color color);
  void ClearTo(const DrawItem& item) override;
  void Rectangle(const DrawItem& item) override;
  void Picture(const DrawItem& item) override;
  void Line(const DrawItem& item) override;
  void Text(const DrawItem& item) override;
  void Vertex(Vector2 screen, Color color, float u, float v);
  // Draws one item; a Clear fills `clip` (the whole target when nullptr).
  void DrawOne(const DrawItem& item, const SDL_Rect* clip);
  // The pixels (y down) an item may touch, a little generously; also keeps
  // its picture or text in the caches as used this frame.
  SDL_Rect Bounds(const DrawItem& item);
  // How many items from the start of `items` the still picture holds for this
  // repaint (0: none), painting it anew once the first `head` items have stayed
  // unchanged for a while.
  size_t StillPictureFor(const std::vector<DrawItem>& items, size_t head);
  // True when the still picture holds every pixel of `r`.
  bool StillPictureCovers(const SDL_Rect& r) const;
  // Painting the still picture again over this repaint too keeps it at most
  // four times as large (a change far away from it is repainted whole instead).
  bool WorthGrowing() const;
  void DropStillPicture();
  // Sends the triangles gathered so far.
  void Flush();
  // Sets the target's clip to the item's own clip within `region` (either may
  // be absent) before the item is drawn; false when nothing of it can show.
  bool ClipTo(const DrawItem& item, const SDL_Rect* region);

  SDL_Renderer* renderer_;
  int height_ = 0;
  SdlSpriteCache sprites_;
  SdlScaledCopies scaled_;
  bool software_ = false;
  std::unique_ptr<SdlText> text_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<SDL_Rect> bounds_;  // of the items being drawn by DrawChanges
  std::vector<SDL_Rect> dirty_;
  struct StillPicture {
    // Repaints with the same unchanged start: half a hint's pulse, the
    // size it grows to; it is painted again should a repaint reach past it.
    static constexpr int kSteadyFrames = 24;
    static constexpr size_t kFewest = 8;    // items worth a picture of their own
    static constexpr int kMargin = 16;      // pixels kept around the changes seen
    static constexpr int kTouchEvery = 30;  // repaints between looks at what it shows
    long long framesOver = 0;               // repaints over it
    bool underLastRepaint = false;          // it showed under the last list drawn
    Uint32 format = 0;                      // 0: not kept
    SDL_Texture* texture = nullptr;
    SDL_Rect area{};  // of the screen it shows (pixels, y down)
    int screenWidth = 0, screenHeight = 0;
    std::vector<DrawItem> items;  // what it shows
    size_t steadyHead = 0;
    int steadyFrames = 0;
    SDL_Rect steadyArea{};  // around the repaints of the steady frames
  } still_;
  bool wholeNext_ = false;
  bool overStill_ = false;
  SDL_Surface* straight_ = nullptr;
  bool clipped_ = false;  // the target has a clip rectangle, `clip_`
  SDL_Rect clip_{};
};
