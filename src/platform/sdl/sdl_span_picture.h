#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

// A picture with straight alpha (ARGB8888) kept as runs along its rows:
// clear pixels are skipped, opaque ones copied, the others blended the way
// SDL's software renderer blends them onto the window, so the pixels come out
// the same. A hint's pulsing chips are mostly opaque: copying their runs
// costs a fraction of blending every pixel.
class SdlSpanPicture {
 public:
  // `pixels` holds `height` rows of `width` pixels, `pitch` bytes apart.
  SdlSpanPicture(const Uint32* pixels, int width, int height, int pitch);

  // Whether blending runs onto `target` gives SDL's own pixels: a window
  // surface of 32-bit pixels without alpha, in ARGB order, and SDL blending
  // as this blends (checked once against SDL itself).
  static bool CanDrawOnto(const SDL_Surface* target);
  // Draws the picture untinted with its top-left corner at `at`, only
  // inside `clip` (and the surface).
  void DrawOnto(SDL_Surface* target, SDL_Point at, const SDL_Rect& clip) const;

 private:
  struct Run {
    int x = 0;
    int length = 0;
    bool opaque = false;
    size_t first = 0;  // its first pixel in `pixels_`
  };
  static bool BlendsLikeSdl();

  int width_ = 0;
  int height_ = 0;
  std::vector<Uint32> pixels_;   // of the runs, one after another
  std::vector<Run> runs_;        // row after row
  std::vector<size_t> rowRuns_;  // the first run of each row, and the end
};
