#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "platform/sprite_picture.h"

// The sprites' textures, painted the first time each name is drawn, so the
// game starts before every picture exists. A sprite shown at one size for a
// while also gets a picture painted at exactly that size: it looks sharper,
// and copying it needs no scaling, which is what costs most when drawing in
// software. Pictures at sizes no longer shown are dropped.
class SdlSpriteCache {
 public:
  // A texture to draw and its size in pixels.
  struct Picture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    bool exact = false;  // painted at the size asked for
  };

  // Frames a size must be shown in a row before it is painted exactly.
  static constexpr int kSteadyFrames = 8;
  // Exact pictures painted in one frame at most, so no frame stalls.
  static constexpr int kPaintsPerFrame = 2;
  // Frames an exact picture may go unused before it is dropped.
  static constexpr int kKeepFrames = 120;
  // A large picture at its own resolution (a piece of the map) is dropped
  // after this many frames unused, and painted again when next drawn, so
  // the map's pictures do not stay in memory through a level. Longer than
  // any scaled copy of it is kept (SdlScaledCopies).
  static constexpr int kKeepLargeFrames = 600;
  static constexpr int kLargePixels = 1 << 20;

  SdlSpriteCache(SDL_Renderer* renderer, SpritePainter painter)
      : renderer_(renderer), painter_(std::move(painter)) {}
  ~SdlSpriteCache();
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  // The texture of `name` at its own resolution; nullptr (logged once) when
  // the content has no such sprite.
  SDL_Texture* Get(std::string_view name);
  // The best picture of `name` for drawing it `width` x `height` pixels large.
  Picture Get(std::string_view name, float width, float height);
  // Ends a frame: forgets sizes no longer shown.
  void EndFrame();
  // Exact-size pictures held now.
  size_t exactCount() const { return exact_.size(); }
  // Exact pictures painted so far: a picture that changes under a drawn item
  // whose draw item stays the same.
  long long exactPainted() const { return exactPainted_; }

 private:
  using SizeKey = std::pair<std::string, int>;  // name, height in pixels
  // Looks a size up by a name it does not copy (every item, every frame).
  struct BySize {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::string_view(a.first) < std::string_view(b.first) ||
             (std::string_view(a.first) == std::string_view(b.first) && a.second < b.second);
    }
  };
  struct Exact {
    Picture picture;  // no texture: this size cannot be painted exactly
    long long lastUsed = 0;
  };
  struct Wish {
    long long lastFrame = -2;  // never seen
    int frames = 0;
  };
  // Makes the texture of `picture`, whose pixels it reorders on the way.
  SDL_Texture* Upload(SpritePicture& picture, std::string_view name);

  SDL_Renderer* renderer_;
  SpritePainter painter_;
  struct Own {
    SDL_Texture* texture = nullptr;  // none: the content has no such sprite
    long long lastUsed = 0;
    bool large = false;
  };
  std::map<std::string, Own, std::less<>> textures_;
  std::map<SizeKey, Exact, BySize> exact_;
  std::map<SizeKey, Wish, BySize> wishes_;
  long long frame_ = 0;
  int paintsThisFrame_ = 0;
  long long exactPainted_ = 0;
};
