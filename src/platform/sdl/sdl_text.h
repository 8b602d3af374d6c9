#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

#include "platform/text_anchor.h"

// Text drawn through SDL_ttf with one font file: white text textures, tinted
// when drawn, kept while they are in use and dropped some frames after.
class SdlText {
 public:
  // A drawn block of text and its size in pixels.
  struct Block {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
  };

  // Opens nothing yet; fonts are opened per size on first use. Throws
  // std::runtime_error when the font file cannot be read.
  SdlText(SDL_Renderer* renderer, std::string fontFile);
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // `text` with lines `lineHeight` pixels high, broken at `wrapWidth` pixels
  // when above 0 and at every newline; an empty block for empty text.
  Block Render(const std::string& text, float lineHeight, float wrapWidth, TextAlignment alignment);
  // Frees the blocks not drawn for a while; call once per frame.
  void EndFrame();

 private:
  using Key = std::tuple<std::string, int, int, int>;
  struct Cached {
    Block block;
    long long lastUsed = 0;
  };
  TTF_Font* FontFor(int pixelHeight);

  SDL_Renderer* renderer_;
  std::string fontFile_;
  float pointsPerPixel_ = 1;  // font points that give one pixel of line height
  struct OpenFont {
    TTF_Font* font = nullptr;
    long long lastUsed = 0;
  };
  // By line height; a size not used for a while is closed (text growing in
  // an animation passes through many).
  std::map<int, OpenFont> fonts_;
  std::map<Key, Cached> blocks_;
  long long frame_ = 0;
};
