#include "platform/sdl/sdl_scaled_copies.h"

#include "platform/sdl/unused_textures.h"

SdlScaledCopies::SdlScaledCopies(SDL_Renderer* renderer) : renderer_(renderer) {}

SdlScaledCopies::~SdlScaledCopies() {
  for (auto& [key, copy] : copies_)
    if (copy.scaled) SDL_DestroyTexture(copy.scaled);
}

bool SdlScaledCopies::ReachesPastEdge(const SDL_Rect& target) const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  return target.x < 0 || target.y < 0 || target.x + target.w > width ||
         target.y + target.h > height;
}

SDL_Texture* SdlScaledCopies::Get(SDL_Texture* picture, int width, int height) {
  if (width <= 0 || height <= 0) return nullptr;
  Copy& copy = copies_[{picture, width, height}];
  if (copy.lastUsed != frame_) copy.frames = copy.lastUsed == frame_ - 1 ? copy.frames + 1 : 1;
  copy.lastUsed = frame_;
  if (!copy.scaled && copy.frames >= kSteadyFrames) copy.scaled = Make(picture, width, height);
  return copy.scaled;
}

SDL_Texture* SdlScaledCopies::Make(SDL_Texture* picture, int width, int height) {
  Uint32 format = 0;
  SDL_QueryTexture(picture, &format, nullptr, nullptr, nullptr);
  SDL_Texture* scaled =
      SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!scaled) return nullptr;
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  // As SDL scales into its temporary picture: the picture's own pixels, untinted,
  // replacing what is there; the tint and blending come with each copy.
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  SDL_GetTextureBlendMode(picture, &blend);
  SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(picture, 255, 255, 255);
  SDL_SetTextureAlphaMod(picture, 255);
  SDL_SetRenderTarget(renderer_, scaled);
  SDL_RenderCopy(renderer_, picture, nullptr, nullptr);
  SDL_SetRenderTarget(renderer_, target);
  SDL_SetTextureBlendMode(picture, blend);
  SDL_SetTextureBlendMode(scaled, blend);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return scaled;
}

void SdlScaledCopies::EndFrame() {
  ++frame_;
  DropUnusedTextures(copies_, frame_, kKeepFrames, [](const Copy& c) { return c.scaled; });
}
