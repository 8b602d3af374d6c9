#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/sdl/sdl_span_picture.h"

// Pictures SDL's software renderer would scale again on every copy, kept
// scaled once, made the same way, so they are copied pixel for pixel instead:
// - a picture reaching past the edge of the screen, which SDL scales whole
//   into a temporary picture however little of it shows (the backdrop, a
//   little larger than the screen, under every repaint during play);
// - a small picture shown again and again at a few sizes (the chips of a
//   hint, pulsing), which SDL scales and then blends on every copy.
class SdlScaledCopies {
 public:
  explicit SdlScaledCopies(SDL_Renderer* renderer);
  ~SdlScaledCopies();
  SdlScaledCopies(const SdlScaledCopies&) = delete;
  SdlScaledCopies& operator=(const SdlScaledCopies&) = delete;

  // A kept copy; a small one also as runs of its rows, for drawing it
  // untinted straight onto the window.
  struct Kept {
    SDL_Texture* texture = nullptr;
    const SdlSpanPicture* runs = nullptr;
  };

  // True when copying onto `target` (whole pixels, y down) is the costly case.
  bool ReachesPastEdge(const SDL_Rect& target) const;
  // `picture` scaled to `width` x `height` once that is worth keeping, else
  // nullptr. Past the edge: once asked for on consecutive frames (a picture
  // growing in an animation is not kept). Inside the screen: a small picture
  // asked for at that size on a few frames lately (a pulse comes back to its
  // sizes; a chip shrinking away does not). `picture` must outlive the copies.
  // The target's clip is kept.
  Kept Get(SDL_Texture* picture, int width, int height, bool pastEdge);
  // `picture` scaled to `width` x `height` now, not kept: the caller destroys it.
  // The target's clip is kept. Its pixels (ARGB) go to `pixels` when given.
  SDL_Texture* Make(SDL_Texture* picture, int width, int height,
                    std::vector<Uint32>* pixels = nullptr);
  void EndFrame();
  // Copies held now.
  size_t count() const;

 private:
  static constexpr int kSteadyFrames = 12;
  static constexpr int kPulseFrames = 3;
  static constexpr int kLargestPulse = 512;
  // A screen-sized copy goes soon after it stops being drawn (a still
  // picture of the board took its place); a pulse's sizes last a cycle.
  static constexpr long long kPastEdgeKeepFrames = 3;
  static constexpr long long kPulseKeepFrames = 60;
  // How long a dropped past-edge copy is remembered, to be made again at once
  // when drawn again (the board played after a rest).
  static constexpr long long kRememberFrames = 3600;
  struct Copy {
    SDL_Texture* scaled = nullptr;
    std::unique_ptr<SdlSpanPicture> runs;  // a pulse's copy, as runs
    int frames = 0;  // frames it was asked for (consecutive ones, past the edge)
    long long lastUsed = 0;
    bool pastEdge = false;
    bool wasKept = false;  // a copy was made once
  };

  SDL_Renderer* renderer_;
  std::map<std::tuple<SDL_Texture*, int, int>, Copy> copies_;
  long long frame_ = 1;
};
