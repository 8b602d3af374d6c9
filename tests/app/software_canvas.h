#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/draw_item.h"
#include "platform/sdl/sdl_renderer.h"

// An SDL software renderer drawing into memory, so the desktop renderer can
// be checked pixel by pixel without a display. Pictures: "red" (solid),
// "white" (solid), "square" (solid, 64 x 64), "halves" (left half red, right half blue),
// "checks" (squares of one pixel, painted at any size), "disc" (round, its edge
// fading out, clear around it).
class SoftwareCanvas {
 public:
  SoftwareCanvas(int width, int height);
  ~SoftwareCanvas();

  void Draw(const std::vector<DrawItem>& items);
  // Draws `items` over the canvas that shows `shown`, repainting only what changed.
  // Returns the rectangles repainted (pixels, y down).
  std::vector<SDL_Rect> DrawChanges(const std::vector<DrawItem>& shown,
                                    const std::vector<DrawItem>& items);
  // Every pixel, RGBA, rows from the top.
  const std::vector<Uint8>& pixels() const { return pixels_; }
  // The colour at (x, y) in the engine's pixels, y up: r, g, b in 0..255.
  SDL_Color At(int x, int y) const;
  int width() const { return width_; }
  int height() const { return height_; }
  SdlRenderer& renderer() { return *renderer_; }

 private:
  int width_, height_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  void ReadPixels();

  std::vector<Uint8> pixels_;
};

// A picture of `kind` for the renderer: a sprite item at `position`.
DrawItem SpriteItem(const char* sprite, Vector2 position, Vector2 size);
