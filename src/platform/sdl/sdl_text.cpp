/*
 * Turns strings into white textures and keeps them by text, pixel size, wrap width and alignment,
 * so a block that stays on screen is rendered once. Render looks for a kept block first and asks
 * FontFor for a font only on a miss. Both caches stamp their entries with frame_, which EndFrame
 * advances before dropping what has gone unused too long. The textures stay owned by the cache, so
 * a Block is good only while its entry lives.
 */
#include "platform/sdl/sdl_text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "platform/sdl/unused_textures.h"

namespace {
constexpr int kProbePoints = 100;
constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 400;
constexpr long long kKeepFrames = 90;  // a block unseen this long is freed
}  // namespace

SdlText::SdlText(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  TTF_Font* probe = TTF_OpenFont(fontFile_.c_str(), kProbePoints);
  if (!probe) {
    std::string why = TTF_GetError();
    TTF_Quit();
    throw std::runtime_error("cannot open the font \"" + fontFile_ + "\": " + why);
  }
  // The line skip at the probe size gives the scale: a skip of 125 pixels makes 0.8 points per
  // pixel, so a 40 pixel line opens the font at 32 points.
  const int skip = std::max(1, TTF_FontLineSkip(probe));
  pointsPerPixel_ = static_cast<float>(kProbePoints) / static_cast<float>(skip);
  TTF_CloseFont(probe);
}

SdlText::~SdlText() {
  for (auto& [key, cached] : blocks_)
    if (cached.block.texture) SDL_DestroyTexture(cached.block.texture);
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [size, open] : fonts_)
    if (open.font) TTF_CloseFont(open.font);
  TTF_Quit();
}

TTF_Font* SdlText::FontFor(int pixelHeight) {
  OpenFont& open = fonts_[pixelHeight];
  open.lastUsed = frame_;
  if (!open.font) {
    const int points = std::max(1, static_cast<int>(std::lround(pixelHeight * pointsPerPixel_)));
    open.font = TTF_OpenFont(fontFile_.c_str(), points);
  }
  return open.font;
}

SdlText::Block SdlText::Render(const std::string& text, float lineHeight, float wrapWidth,
                               TextAlignment alignment) {
  if (text.empty() || lineHeight <= 0.5f) return {};
  const int pixels = std::clamp(static_cast<int>(std::lround(lineHeight)), kMinPixels, kMaxPixels);
  // 0 means breaking at newlines only, so a tiny positive width is raised to 1 rather than rounded
  // down into "no wrapping".
  const int wrap = wrapWidth > 0 ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : 0;
  Key key{text, pixels, wrap, static_cast<int>(alignment)};
  if (auto it = blocks_.find(key); it != blocks_.end()) {
    it->second.lastUsed = frame_;
    return it->second.block;
  }
  Block block;
  if (TTF_Font* font = FontFor(pixels)) {
    TTF_SetFontWrappedAlign(font, alignment == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                  : alignment == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_CENTER);
    // White, so the draw's colour tints it.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrap);
    if (surface) {
      block.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      block.width = surface->w;
      block.height = surface->h;
      SDL_FreeSurface(surface);
      if (block.texture) SDL_SetTextureBlendMode(block.texture, SDL_BLENDMODE_BLEND);
    }
  }
  // A block that failed is kept too, without a texture, so the same text is not tried again every
  // frame.
  blocks_[key] = {block, frame_};
  return block;
}

void SdlText::EndFrame() {
  ++frame_;
  DropUnusedTextures(blocks_, frame_, kKeepFrames, [](const Cached& c) { return c.block.texture; });
  for (auto it = fonts_.begin(); it != fonts_.end();) {
    // A font last used in frame 10 is still open in frame 100 and closed in frame 101.
    if (frame_ - it->second.lastUsed <= kKeepFrames) {
      ++it;
      continue;
    }
    if (it->second.font) TTF_CloseFont(it->second.font);
    it = fonts_.erase(it);
  }
}
