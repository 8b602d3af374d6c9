#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdl/sprite_picture.h"

// The sprites' textures, painted the first time each name is drawn, so the
// game starts before every picture exists.
class SdlSpriteCache {
 public:
  SdlSpriteCache(SDL_Renderer* renderer, SpritePainter painter)
      : renderer_(renderer), painter_(std::move(painter)) {}
  ~SdlSpriteCache();
  SdlSpriteCache(const SdlSpriteCache&) = delete;
  SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

  // The texture of `name`; nullptr (logged once) when the content has no such sprite.
  SDL_Texture* Get(std::string_view name);
  // Paints every name now, e.g. before the first frame that needs them.
  void Preload(const std::vector<std::string>& names);
  size_t size() const { return textures_.size(); }

 private:
  SDL_Renderer* renderer_;
  SpritePainter painter_;
  std::map<std::string, SDL_Texture*, std::less<>> textures_;
};
