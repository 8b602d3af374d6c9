#include "platform/sdl/sdl_sprite_cache.h"

#include <cmath>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/unused_textures.h"

namespace {
constexpr int kMinExact = 4;
constexpr int kMaxExact = 1024;
}  // namespace

SdlSpriteCache::~SdlSpriteCache() {
  for (auto& [name, own] : textures_)
    if (own.texture) SDL_DestroyTexture(own.texture);
  for (auto& [key, exact] : exact_)
    if (exact.picture.texture) SDL_DestroyTexture(exact.picture.texture);
}

SDL_Texture* SdlSpriteCache::Upload(SpritePicture& picture, std::string_view name) {
  if (picture.empty() ||
      picture.rgba.size() < static_cast<size_t>(picture.width) * picture.height * 4)
    return nullptr;
  // Kept in the order a window's pixels have: in software, SDL blends such a
  // picture onto the window with its fast copy, any other order pixel by pixel.
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
  if (!texture) {
    Log::Error("cannot make a texture for \"" + std::string(name) + "\": " + SDL_GetError());
    return nullptr;
  }
  // Reordered where they lie: a second copy of a picture the size of the
  // screen (the backdrop, painted as a level opens) would raise the game's
  // peak memory by as much.
  SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                    picture.width * 4, SDL_PIXELFORMAT_ARGB8888, picture.rgba.data(),
                    picture.width * 4);
  SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

SDL_Texture* SdlSpriteCache::Get(std::string_view name) {
  if (auto it = textures_.find(name); it != textures_.end()) {
    it->second.lastUsed = frame_;
    return it->second.texture;
  }
  SpritePicture picture = painter_ ? painter_(name, 0) : SpritePicture{};
  SDL_Texture* texture = Upload(picture, name);
  if (!texture) Log::Warning("no picture for the sprite \"" + std::string(name) + "\"");
  textures_.emplace(std::string(name),
                    Own{texture, frame_, picture.width * picture.height >= kLargePixels});
  return texture;
}

SdlSpriteCache::Picture SdlSpriteCache::Get(std::string_view name, float width, float height) {
  SDL_Texture* base = Get(name);
  if (!base) return {};
  Picture fallback{base, 0, 0, false};
  SDL_QueryTexture(base, nullptr, nullptr, &fallback.width, &fallback.height);
  const int w = static_cast<int>(std::lround(width)), h = static_cast<int>(std::lround(height));
  if (h < kMinExact || h > kMaxExact || w < 1 || w > kMaxExact) return fallback;
  const std::pair<std::string_view, int> key{name, h};
  if (auto it = exact_.find(key); it != exact_.end()) {
    it->second.lastUsed = frame_;
    const Picture& p = it->second.picture;
    return p.texture && std::abs(p.width - w) <= 1 ? p : fallback;
  }
  auto wished = wishes_.find(key);
  if (wished == wishes_.end()) wished = wishes_.emplace(SizeKey{name, h}, Wish{}).first;
  Wish& wish = wished->second;
  // Many pictures of one size in a frame (a board of tiles) count once.
  if (wish.lastFrame != frame_) wish.frames = wish.lastFrame == frame_ - 1 ? wish.frames + 1 : 1;
  wish.lastFrame = frame_;
  if (wish.frames < kSteadyFrames || paintsThisFrame_ >= kPaintsPerFrame) return fallback;
  ++paintsThisFrame_;
  wishes_.erase(wished);
  SpritePicture painted = painter_(name, h);
  Exact exact;
  exact.lastUsed = frame_;
  // A picture stretched out of its own shape keeps being scaled.
  if (!painted.empty() && std::abs(painted.width - w) <= 1 && painted.height == h) {
    exact.picture = {Upload(painted, name), painted.width, painted.height, true};
    ++exactPainted_;
  }
  const Picture result = exact.picture.texture ? exact.picture : fallback;
  exact_.emplace(SizeKey{name, h}, exact);
  return result;
}

void SdlSpriteCache::EndFrame() {
  ++frame_;
  paintsThisFrame_ = 0;
  DropUnusedTextures(exact_, frame_, kKeepFrames, [](const Exact& e) { return e.picture.texture; });
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (!it->second.large || frame_ - it->second.lastUsed <= kKeepLargeFrames) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.texture);
    it = textures_.erase(it);
  }
  for (auto it = wishes_.begin(); it != wishes_.end();)
    it = frame_ - it->second.lastFrame > 1 ? wishes_.erase(it) : std::next(it);
}
