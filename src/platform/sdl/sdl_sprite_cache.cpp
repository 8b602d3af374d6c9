#include "platform/sdl/sdl_sprite_cache.h"

#include "platform/log.h"

SdlSpriteCache::~SdlSpriteCache() {
  for (auto& [name, texture] : textures_)
    if (texture) SDL_DestroyTexture(texture);
}

SDL_Texture* SdlSpriteCache::Get(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) return it->second;
  SDL_Texture* texture = nullptr;
  SpritePicture picture = painter_ ? painter_(name) : SpritePicture{};
  if (picture.empty() ||
      picture.rgba.size() < static_cast<size_t>(picture.width) * picture.height * 4) {
    Log::Warning("no picture for the sprite \"" + std::string(name) + "\"");
  } else {
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                picture.width, picture.height);
    if (!texture) {
      Log::Error("cannot make a texture for \"" + std::string(name) + "\": " + SDL_GetError());
    } else {
      SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  textures_.emplace(std::string(name), texture);
  return texture;
}

void SdlSpriteCache::Preload(const std::vector<std::string>& names) {
  for (const std::string& name : names) Get(name);
}
