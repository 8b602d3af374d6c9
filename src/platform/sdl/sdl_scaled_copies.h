#pragma once

#include <SDL.h>

#include <map>
#include <tuple>

// SDL's software renderer scales a picture that reaches past the edge of the
// screen into a temporary picture of its whole size on every copy, however
// little of it shows (the backdrop, a little larger than the screen, on every
// repaint of a flashing chip). This keeps such scaled pictures, made once the
// same way, so they are copied pixel for pixel instead.
class SdlScaledCopies {
 public:
  explicit SdlScaledCopies(SDL_Renderer* renderer);
  ~SdlScaledCopies();
  SdlScaledCopies(const SdlScaledCopies&) = delete;
  SdlScaledCopies& operator=(const SdlScaledCopies&) = delete;

  // True when copying onto `target` (whole pixels, y down) is the costly case.
  bool ReachesPastEdge(const SDL_Rect& target) const;
  // `picture` scaled to `width` x `height`, once it has been asked for on
  // consecutive frames (a picture growing in an animation is not kept); else
  // nullptr. The target's clip is kept.
  SDL_Texture* Get(SDL_Texture* picture, int width, int height);
  void EndFrame();

 private:
  static constexpr int kSteadyFrames = 4;
  static constexpr long long kKeepFrames = 30;
  struct Copy {
    SDL_Texture* scaled = nullptr;
    int frames = 0;  // consecutive frames it was asked for
    long long lastUsed = 0;
  };
  SDL_Texture* Make(SDL_Texture* picture, int width, int height);

  SDL_Renderer* renderer_;
  std::map<std::tuple<SDL_Texture*, int, int>, Copy> copies_;
  long long frame_ = 1;
};
